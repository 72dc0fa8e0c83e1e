#include "content/scenes/endings/ArisuEnding.h"

#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "content/clips/Controllers.h"
#include "content/clips/Staging.h"
#include "content/scenes/common/HeldInHand.h"
#include "content/scenes/endings/EndingProps.h"
#include "content/scenes/endings/EndingRooms.h"
#include "content/scenes/endings/EndingScreens.h"
#include "content/scenes/endings/EndingStage.h"
#include "content/sounds/Soundscape.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/chapters/ArisuEndingManager.h"
#include "game/chapters/EndingDialogue.h"
#include "game/chapters/TapDialogueSystem.h"

namespace content {
namespace {

using namespace endings;
using namespace palette;
using game::EndingDialogue;
using Kind = campus::Opening::Kind;

// A short corridor on the ground floor, the nurse's office on its north side and a notice board at its
// west end.
constexpr Area kCorridor{-3.6f, -1.7f, 3.2f, 1.7f};
constexpr float kCorridorHeight = 3;
constexpr Spot kNursesDoor{{-1.1f, 0, kCorridor.north}, 180};

// Haruto waits by the nurse's door for news; Roviz faces him from the east, where the stairs are. The
// camera stands a metre from her and a little more from him.
constexpr Vec3 kTalkCamera{-0.9f, 1.35f, -0.23f};
constexpr Spot kRovizSpot{{-0.052f, 0, 0.3f}, -90};
constexpr Spot kHarutoSpot{{-2.09f, 0, 0.3f}, 90};
// Arisu, come out of the nurse's office, reads the notices with her back to Roviz.
constexpr Spot kArisuSpot{{-2.4f, 0, 0.3f}, -90};
// Roviz covers this share of the way to the point that she walks toward, and so stops one stealth gap
// behind Arisu.
constexpr float kWalkedShare = 0.926f;
constexpr Vec3 kWalkToArisu =
    kRovizSpot.position +
    (kArisuSpot.position + Vec3{staging::kStealthGap, 0, 0} - kRovizSpot.position) / kWalkedShare;
// When Arisu calls to her, she has turned round toward Roviz, and the camera sees them both.
constexpr Spot kArisuCalling{{-1.1f, 0, 0.5f}, 135};
constexpr Vec3 kTalkToArisu{-0.55f, 1.65f, -1};
// The knife from in front of them and to the side, so that both faces read and her eyes are not in
// Arisu's hair.
constexpr View kKnifeFromTheSide{{-3.05f, 1.45f, -0.9f}, {6, 37, 0}};

constexpr View kFromTheStairs{{2.6f, 1.6f, -0.9f}, {4.5f, -71.9f, 0}};
constexpr View kOnHaruto{kTalkCamera, {3, -66, 0}};
constexpr float kOpeningSeconds = 5;
// Over Roviz's right shoulder, to Arisu at the notices; then from the side, for the choice.
constexpr View kOverHerShoulder{{1.5f, 1.62f, 1.05f}, {3, -100, 0}};
constexpr View kCloserOverHerShoulder{{1.05f, 1.58f, 0.9f}, {3, -100, 0}};
constexpr View kFromTheWindows{{1, 1.5f, -1.3f}, {7.7f, -57.4f, 0}};
constexpr View kCloserFromTheWindows{{0.7f, 1.45f, -1.2f}, {7.7f, -57.4f, 0}};

constexpr Beat kCafeTalk[] = {
    {"Listen", "Explain", Side::kSecond}, {"Sad", "Listen", Side::kFirst},
    {"Listen", "Sad", Side::kSecond},     {"HandOnChest", "Idle", Side::kFirst},
    {"Point", "Listen", Side::kFirst},    {"Shy", "Ask", Side::kSecond},
    {"Talk", "Listen", Side::kFirst},     {"Listen", "Nod", Side::kSecond},
    {"Listen", "Think", Side::kSecond},   {"Shy", "Listen", Side::kFirst},
    {"Happy", "Nod", Side::kSecond},      {"HandOnChest", "Idle", Side::kFirst},
    {"Giggle", "Wave", Side::kSecond},
};

Object& AddNurseCorridor(Scene& scene) {
  RoomPlan plan{.area = kCorridor,
                .height = kCorridorHeight,
                .south = {{0.8f, 2.6f, 1, 2.4f, Kind::kWindow}, {4.2f, 6, 1, 2.4f, Kind::kWindow}},
                .lampsPerRow = 3};
  Object& room = AddClosedRoom(scene, "NurseCorridor", plan);
  AddClosedDoor(room, kNursesDoor, Rgb(0xE8C594));
  AddClosedDoor(room, {{2.3f, 0, kCorridor.north}, 180}, Rgb(0xE8C594));
  // Things on the walls go on their inner faces.
  const float face = campus::kInnerWall / 2;
  campus::AddNoticeBoard(room, {{kCorridor.west + face, 0, 0.3f}, 90}, 2.2f, 1, 2.1f);
  // Between the doors, and between the windows across the corridor.
  campus::AddNoticeBoard(room, {{0.95f, 0, kCorridor.north - face}, 180}, 1.4f, 1.1f, 1.9f);
  campus::AddPicture(room, {{-0.25f, 0, kCorridor.north - face}, 180}, campus::Picture::kFlowerPoster,
                     {0.5f, 0.7f}, 1.6f);
  campus::AddPicture(room, {{-0.2f, 0, kCorridor.south + face}, 0}, campus::Picture::kPoster, {0.6f, 0.8f},
                     1.6f);
  campus::AddWallBench(room, {{1.5f, 0, kCorridor.south}, 0}, 1.6f);
  campus::AddPlant(room, {kCorridor.east - 0.45f, 0, kCorridor.south + 0.45f}, 1.1f);
  return room;
}

struct Cast {
  Character roviz;
  Character haruto;
  Character arisu;
};

Cast AddCast(Scene& scene, EndingDialogue& ending) {
  Object& stage = scene.Create("Stage");
  const Cast cast{AddActor(stage, roster::Roviz(), kRovizSpot, "Idle", {{kSerious, 60}}),
                  AddActor(stage, roster::Haruto(), kHarutoSpot, "Idle", {{kSad, 60}}),
                  AddActor(stage, roster::Arisu(), kArisuSpot, "Wait", {{kGentleSmile, 40}})};
  ending.Roviz = cast.roviz.root;
  ending.senpai = cast.haruto.root;
  ending.Arisu = cast.arisu.root;
  ending.RovizFaceRender = *cast.roviz.face;
  ending.alternatePlayerAnimator = ActorController("Wait");
  for (const Character* killer : {&cast.roviz, &cast.arisu})
    killer->root->Add<ClipPlayer>(KnifeClips()).SetEnabled(false);
  AddBandage(cast.arisu);
  cast.arisu.root->SetActive(false);

  ending.CamHead = AddHeadCamera(cast.roviz, "CamHead");
  ending.walkToArisu = stage.AddChild("WalkToArisu", kWalkToArisu);
  ending.CamPosTalkArisu = stage.AddChild("CamPosTalkArisu", kTalkToArisu);
  Object& knifeView = stage.AddChild("CamPosKillArisu", kKnifeFromTheSide.position);
  knifeView.SetLocalRotation(Euler(kKnifeFromTheSide.angles));
  ending.CamPosKillArisu = knifeView;
  return cast;
}

// The prologue that a phone shows at the top of the screen, tapped through at the player's pace. It waits
// for no one: the talk goes on beneath it.
void AddTapPrologue(Object& canvas, Object& manager) {
  if (!manager.GetScene().Use<Application>().IsMobile()) return;
  Object& box = ui::AddGroup(canvas, "Prologue", At(anchor::kTop, {0, -ui::kMargin}, {880, 104}));
  Object& panel = ui::AddPanel(box, "ProloguePanel", Fill());
  auto& taps = manager.Add<game::TapDialogueSystem>();
  taps.dialogueText = ui::AddLabel(panel, "", Inset(28, 12, 28, 12), ui::Resized(ui::kBody, 26));
  taps.dialoguePanel = panel;
  auto& texts = manager.GetScene().Use<Localization>();
  taps.dialogues = {{{texts.Get(kScreensTable, "Prologue0"), texts.Get(kScreensTable, "Prologue1")}}};
  box.SetActive(false);
  auto& opening = manager.Add<game::ArisuEndingManager>();
  opening.dialogue = taps;
  opening.dialogueBox = box;
}

void AddScreens(Scene& scene, EndingDialogue& ending, const Cast& cast) {
  Object& canvas = ui::AddCanvas(scene);
  Object& fadeOut = ui::AddBlackScreen(canvas, 1.5f);
  ending.blackScreenFadeOut = fadeOut;
  // The dark that the second part opens in clears by itself.
  ending.blackScreen = AddClearingDark(canvas, 0.4f, 1.4f);

  AddTextBox(canvas, ending);

  const Ref<EndingDialogue> rules{ending};
  Object& replies =
      AddChoice(canvas, "ButtonsDialogSelect", {"LeftReply", [rules] { rules->PlayerChooseNextDialogue(0); }},
                {"RightReply", [rules] { rules->PlayerChooseNextDialogue(1); }}, 200);
  ending.ButtonsDialogSelect = replies;
  ending.leftButtonText = replies.Child(0).Child(0).Require<Label>();
  ending.rightButtonText = replies.Child(1).Child(0).Require<Label>();

  // The knife comes out in the second part; if she talks instead, she puts it away, and Arisu has turned
  // round to her by the time the camera cuts to them.
  Object& knife = HeldInHandOf(AddKnife(*cast.roviz.rightHand, staging::kGrip));
  knife.SetActive(false);
  const auto talk = [rules, knife = Ref<Object>{knife}, arisu = Ref<Object>{*cast.arisu.root}] {
    rules->TalkToArisu();
    knife->SetActive(false);
    arisu->SetPosition(kArisuCalling.position);
    arisu->SetLocalRotation(Euler(0, kArisuCalling.yaw, 0));
  };
  ending.chooseArisuEnding =
      AddChoice(canvas, "ChooseArisuEnding", {"Kill", [rules] { rules->KillArisu(); }, ui::Look::kDanger},
                {"Talk", talk, ui::Look::kPrimary});
  ending.disableObjectsForSceneTwo = {cast.haruto.root, fadeOut};
  ending.enableObjectsForSceneTwo = {cast.arisu.root, knife};

  ending.TrueEndingCanva = AddEndScreen(canvas, "TrueEnding", "ArisuTEndingACH",
                                        {ContinueButton(ending), MenuButton(ending)}, "ArisuEndingACH");
  ending.thanksScreen = AddThanksScreen(canvas, ending);
  ending.DavAlternativeEndingCanva =
      AddEndScreen(canvas, "AlternativeEnding", "ArisuAEndingACH", {MenuButton(ending)}, "ArisuAltEndingACH");
  AddTapPrologue(canvas, ending.Owner());
  ui::AddFadeFromBlack(canvas, 0.2f, 1.2f);
}

}  // namespace

SceneBuild BuildArisuEnding(Scene& scene) {
  AddNurseCorridor(scene);
  AddSun(scene, Hour::kAfterSchool);
  co_yield 0.5f;
  EndingDialogue& ending = AddEnding(scene, EndingDialogue::kArisu, Track::kTenderEnding);
  ending.Cam = AddTalkCamera(scene, Glide("Opening", kFromTheStairs, kOnHaruto, kOpeningSeconds),
                             {{"PartThree", Glide("PartThree", kFromTheWindows, kCloserFromTheWindows, 3)},
                              {"PartTwo", Glide("PartTwo", kOverHerShoulder, kCloserOverHerShoulder, 4)}});
  const Cast cast = AddCast(scene, ending);
  AddScript(ending, "ArisuTalk", kCafeTalk);
  AddScreens(scene, ending, cast);
}

}  // namespace content
