/*
 * Builds the storeroom talk between Roviz and Dav and the pier used by its darker branch, and
 * wires both into one EndingDialogue. The builders create the objects, switch off what must not
 * show yet and store references in the ending; the choice buttons then call back into it. The
 * ending is therefore created before the pair, the pier and the screens, and the pair before the
 * screens, which need Dav's face. Door, window and aftermath are derived from the two actors'
 * spots, while the camera views are plain numbers that do not follow when a spot moves.
 */
#include "content/scenes/endings/DavEnding.h"

#include "content/campus/Campus.h"
#include "content/campus/Kit.h"
#include "content/clips/Staging.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/HeldInHand.h"
#include "content/scenes/endings/EndingProps.h"
#include "content/scenes/endings/EndingRooms.h"
#include "content/scenes/endings/EndingScreens.h"
#include "content/scenes/endings/EndingStage.h"
#include "content/sounds/Soundscape.h"
#include "engine/animation/Animator.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/chapters/EndingDialogue.h"
#include "game/customisation/CharacterCustom.h"
#include "game/customisation/ChooseUniform.h"
#include "game/customisation/SetAchievement.h"

namespace content {
namespace {

using namespace endings;
using namespace palette;
using game::EndingDialogue;
using Kind = campus::Opening::Kind;

// The storeroom stands where the gym would, which this scene leaves out: it is all that is seen of it.
constexpr Area kStoreroom{10, 16, 16, 20.6f};
constexpr float kStoreroomHeight = 2.9f;
// Dav between Roviz and the painted-over window, Roviz between Dav and the door.
constexpr Vec3 kTalkCamera{13.2f, 1.45f, 18};
// The two stand 1.076 metres either side of the talk camera's x of 13.2 and face each other, yaw
// 90 looking along +x and -90 along -x. Each is thus about 1.1 metres from the camera; moving one
// means mirroring the move in the other to keep the framing even.
constexpr Spot kDavSpot{{12.124f, 0, 18.229f}, 90};
constexpr Spot kRovizSpot{{14.276f, 0, 18.229f}, -90};
// Measured along the west wall from its south end, as RoomPlan counts openings: 18.229 - 16 =
// 2.229, straight behind Dav.
constexpr float kWindowMiddle = kDavSpot.position.z - kStoreroom.south;
constexpr Spot kDoor{{kStoreroom.east, 0, kRovizSpot.position.z}, -90};

// In from the mats, then onto Dav, who speaks first.
constexpr View kFromTheMats{{13.2f, 1.9f, 16.5f}, {12, 0, 0}};
// The yaw follows from Dav's place, 1.076 west and 0.229 north of the camera: atan2(-1.076, 0.229)
// is about -78 degrees. Work it out again if either moves.
constexpr View kOnDav{kTalkCamera, {8, -78, 0}};
constexpr float kOpeningSeconds = 5;
// From across the room to Roviz and the two taped boxes beside her.
constexpr View kAcrossTheRoom{{11.3f, 1.65f, 17}, {12, 62.7f, 0}};
constexpr View kOnTheBoxes{{13, 1.35f, 17.8f}, {16, 58.2f, 0}};
constexpr float kZoomSeconds = 4;

// On the boardwalk, looking out to sea over the rail, where the boxes wait.
constexpr Vec3 kAtTheWater{36, 1.45f, 5};
constexpr float kRailTop = 1.05f;
// Paired by index with kBoxesAtTheRail: box 0 lands at splash 0 and box 1 at splash 1, so keep
// both arrays in the same order.
constexpr Vec3 kSplashes[] = {{44.6f, plan::kSeaLevel, 4.4f}, {45.1f, plan::kSeaLevel, 5.6f}};
constexpr Spot kBoxesAtTheRail[] = {{{39.35f, 0, 4.55f}, 8}, {{39.4f, 0, 5.45f}, -6}};

// A row holds Roviz's pose, Dav's pose and the side that speaks. In the first, Dav asks (kSecond)
// while Roviz idles. Thirteen rows lead up to the choice and eight follow it.
constexpr Beat kStoreroomTalk[] = {
    {"Idle", "Ask", Side::kSecond},
    {"Phone", "Listen", Side::kFirst},
    {"Idle", "Laugh", Side::kSecond},
    {"Listen", "HandsOnHips", Side::kSecond},
    {"Talk", "Idle", Side::kFirst},
    {"Idle", "Angry", Side::kSecond},
    {"Giggle", "Idle", Side::kFirst},
    {"Idle", "Point", Side::kSecond},
    {"Idle", "HandsOnHips", Side::kSecond},
    {"Talk", "Idle", Side::kFirst},
    {"Listen", "ShakeHead", Side::kSecond},
    {"Menace", "Idle", Side::kFirst},
    {"Idle", "Angry", Side::kSecond},
    // Words, after the choice.
    {"Ask", "Surprised", Side::kFirst},
    {"Listen", "Laugh", Side::kSecond},
    {"Phone", "Idle", Side::kFirst},
    {"Listen", "Explain", Side::kSecond},
    {"Phone", "Surprised", Side::kFirst},
    {"Idle", "Happy", Side::kSecond},
    {"Wink", "Idle", Side::kFirst},
    {"Idle", "Wave", Side::kSecond},
};

// Racks of balls and cones along the back wall, mats by the front, a vaulting box in the corner.
void AddGymGear(Object& room) {
  campus::AddScenery(room, "Gear", [](MeshBuilder& mesh) {
    const float back = kStoreroom.north - 0.3f;
    mesh.Paint(kSteel);
    for (const float x : {10.35f, 13.35f})
      for (const float z : {back - 0.2f, back + 0.2f}) mesh.Box({x, 0.95f, z}, {0.04f, 1.9f, 0.04f});
    for (const float shelf : {0.35f, 1.0f, 1.65f}) {
      mesh.Paint(kSteel).Box({11.85f, shelf, back}, {3.04f, 0.04f, 0.44f});
      for (int ball = 0; ball < 8; ++ball) {
        // Eight balls at this spacing run from 10.6 to 13.12, inside the board's 10.33 to 13.37.
        const float x = 10.6f + 0.36f * static_cast<float>(ball);
        // Mixes the colours without random numbers, so the racks look the same on each build. The
        // lowest shelf adds 3, which makes balls 0, 3 and 6 white; the upper two add 10 and 16,
        // which makes 2 and 5 white on both.
        const bool basketball = (ball + static_cast<int>(shelf * 10)) % 3 != 0;
        mesh.Paint(basketball ? kOrange : kSnow)
            .Sphere({x, shelf + 0.14f, back}, basketball ? 0.12f : 0.105f);
      }
    }
    // Each cone sits 0.08 above the last, a quarter of its height, and 0.04 further east, so the
    // five read as one nested, leaning stack.
    for (int cone = 0; cone < 5; ++cone)
      mesh.Paint(kOrange).Cone(
          {13.9f + 0.04f * static_cast<float>(cone), 0.08f * static_cast<float>(cone), back}, 0.16f, 0.03f,
          0.32f, 10);
    // Mats, one on another, each piped in white.
    for (int mat = 0; mat < 4; ++mat) {
      // Mats 0.13 thick on a step of 0.14 leave a centimetre between them, so their faces never
      // coincide.
      const float y = 0.07f + 0.14f * static_cast<float>(mat);
      mesh.Paint(kBlue).BevelledBox({11.5f, y, 16.75f}, {2, 0.13f, 1}, 0.03f);
      mesh.Paint(kSnow).Box({11.5f, y, 16.75f}, {2.01f, 0.015f, 1.01f});
    }
    // The vaulting box, its tiers narrowing toward the padded top.
    for (int tier = 0; tier < 4; ++tier) {
      // The fourth tier's inset of 0.12 leaves 0.58 by 1.18, the footprint of the pad drawn after
      // the loop; change them together.
      const float inset = 0.04f * static_cast<float>(tier);
      mesh.Paint(tier % 2 ? kWoodLight : Rgb(0xD9B07A))
          .Box({15.25f, 0.12f + 0.23f * static_cast<float>(tier), 19.6f},
               {0.7f - inset, 0.22f, 1.3f - inset});
    }
    mesh.Paint(kSnow).BevelledBox({15.25f, 1.02f, 19.6f}, {0.58f, 0.12f, 1.18f}, 0.04f);
  });
}

Object& AddStoreroom(Scene& scene) {
  // The window spans 1.629 to 2.829 along the wall. It is asked for as kWindow, and AddClosedRoom
  // turns it into a blind one.
  RoomPlan plan{.area = kStoreroom,
                .height = kStoreroomHeight,
                .floor = campus::Surface::kGymFloor,
                .walls = Rgb(0xEAF6F0),
                .west = {{kWindowMiddle - 0.6f, kWindowMiddle + 0.6f, 1.05f, 2.1f, Kind::kWindow}}};
  Object& room = AddClosedRoom(scene, "Storeroom", plan);
  AddClosedDoor(room, kDoor, Rgb(0x6CC4A4));
  AddGymGear(room);
  return room;
}

// Over the rail and into the water: it flies well out, so that its splash is in sight.
ClipPtr Thrown(const Spot& rest, const Vec3& splash) {
  constexpr float kSeconds = 2.6f, kLanding = 1.2f;
  AnimationClip clip{"Thrown", kSeconds};
  // The top of the throw, halfway in z between rest and splash. For the first box it is {40.75,
  // 1.95, 4.475}.
  const Vec3 over{rest.position.x + 1.4f, kRailTop + 0.9f, (rest.position.z + splash.z) / 2};
  // The second key lifts the box to 1.15, already above the rail's 1.05, before the long move
  // outward begins. The keys after the landing at 1.2 seconds only sink it, 1.4 metres by the
  // clip's end.
  clip.Move("",
            {{0, rest.position},
             {0.3f, rest.position + Vec3{0.2f, kRailTop + 0.1f, 0}},
             {0.55f, over},
             {kLanding, splash},
             {kSeconds, splash + Vec3{0.3f, -1.4f, 0}}},
            Ease::kLinear)
      .Turn("", {{0, {0, rest.yaw, 0}}, {0.55f, {0, rest.yaw, -45}}, {kLanding, {0, rest.yaw, -140}}},
            Ease::kLinear);
  return clip.Share();
}

Object& AddBoxAtTheRail(Object& pier, const Spot& rest, const Vec3& splash) {
  Object& box = AddCardboardBox(pier, rest);
  // The animator starts disabled, so the box is in view at the rail but stays put until the
  // animator is enabled.
  box.Add<Animator>(PlayOnShow(Thrown(rest, splash))).SetEnabled(false);
  return box;
}

Object& AddSplash(Object& pier, const Vec3& at) {
  Object& splash = MakeWaterSplash(pier.GetScene());
  // Parent first, then position: the point is given in the pier's frame.
  splash.SetParent(&pier);
  splash.SetLocalPosition(at);
  splash.SetActive(false);
  return splash;
}

void AddPier(Scene& scene, EndingDialogue& ending) {
  Object& pier = scene.Create("Pier");
  ending.CamWaterPos = pier.AddChild("CamWaterPos", kAtTheWater);
  ending.FirstBox = AddBoxAtTheRail(pier, kBoxesAtTheRail[0], kSplashes[0]);
  ending.SecondBox = AddBoxAtTheRail(pier, kBoxesAtTheRail[1], kSplashes[1]);
  ending.WaterSplash = AddSplash(pier, kSplashes[0]);
  ending.WaterSplash2 = AddSplash(pier, kSplashes[1]);
  ending.waterSpashAS = AddSound(pier, Sfx::kSplash);
}

// The uniform that she wears, or her own outfit if she chose one.
Ref<Object> WornClothes(const Character& roviz) {
  // Outfit 0 stands for no choice, so entry 0 of the outfits is never picked here. The choice is
  // read once, while the scene is built.
  if (game::CharacterCustom::OutfitId != 0) return roviz.outfits.at(game::CharacterCustom::OutfitId);
  return roviz.uniforms.at(game::ChooseUniform::GirlUniform);
}

struct Pair {
  Character roviz;
  Character dav;
};

// Fills in the ending's references to the actors, the knife and the aftermath, and returns both
// characters because AddScreens still needs Dav's face.
Pair AddPair(Scene& scene, EndingDialogue& ending) {
  Object& stage = scene.Create("Stage");
  const Pair pair{AddActor(stage, roster::Roviz(), kRovizSpot, "Idle", {{kHappy, 100}}),
                  AddActor(stage, roster::Dav(), kDavSpot, "Idle", {{kShock, 35}}, Wearing::kGymKit)};
  ending.Roviz = pair.roviz.root;
  ending.Dav = pair.dav.root;
  ending.RovizHeadCamera = AddHeadCamera(pair.roviz, "RovizHeadCamera");
  // Built in her hand and then switched off, so that showing it later takes no further placing.
  ending.KnifeRoviz = HeldInHandOf(AddKnife(*pair.roviz.rightHand, staging::kGrip));
  ending.KnifeRoviz->SetActive(false);
  ending.RovizWalkTarget = stage.AddChild("RovizWalkTarget", kDavSpot.position);
  ending.RovizUniform = WornClothes(pair.roviz);
  ending.RovizUniformBlood = BloodiedOutfitMaterials();

  // What is left once the screen comes back: two taped boxes by Roviz, and a stain where Dav stood.
  Object& aftermath = stage.AddChild("Aftermath");
  // Placed from the actors' spots, so boxes and stain move along if a spot is changed.
  AddCardboardBox(aftermath, {kRovizSpot.At({0.7f, 0, 0.1f}), 12});
  AddCardboardBox(aftermath, {kRovizSpot.At({1.3f, 0, -0.3f}), -20});
  AddStain(aftermath, kDavSpot.At({0, 0, 0.3f}), 0.9f);
  aftermath.SetActive(false);
  // Dav goes in one list and the aftermath's root in the other, so a single entry brings both
  // boxes and the stain.
  ending.disableKillDav = {ending.Dav};
  ending.enableKillDav = {aftermath};

  auto& finish = scene.Create("Finish").Add<PostProcessVolume>();
  ending.postProcessVolume = finish;
  ending.setAchiev = ending.Owner().Add<game::SetAchievement>();
  return pair;
}

void AddScreens(Scene& scene, EndingDialogue& ending, const Character& dav) {
  Object& canvas = ui::AddCanvas(scene);
  ending.blackScreen = ui::AddBlackScreen(canvas, 0.15f);
  ending.blackScreenKillDav = ui::AddBlackScreen(canvas, 0.3f);
  // This dark comes switched off, whereas the fade added last is left on and opens the scene.
  ending.blackScreenFade = AddClearingDark(canvas, 0.2f, 1.6f);

  AddTextBox(canvas, ending);

  // The button actions outlive this function, so they carry their own Ref copies of the ending and
  // the face instead of references to its locals.
  const Ref<EndingDialogue> rules{ending};
  // Dav turns round to the question, wary now rather than cold.
  const auto talk = [rules, face = Ref<SkinnedMeshRenderer>{*dav.face}] {
    rules->ChooseTalkDav();
    face->SetBlendShapeWeight(kColdGlare, 0);
    face->SetBlendShapeWeight(kSerious, 50);
  };
  ending.ChooseScreen =
      AddChoice(canvas, "ChooseScreen", {"Kill", [rules] { rules->ChooseKillDav(); }, ui::Look::kDanger},
                {"Talk", talk, ui::Look::kPrimary});
  // The empty achievement name keeps SetAchievement off both cards; this ending has one on its own
  // object, added in AddPair.
  ending.DavTrueEndingScreen = AddEndScreen(canvas, "TrueEnding", "DavTEndingACH", {MenuButton(ending)}, "");
  ending.DavAlternativeEndingCanva =
      AddEndScreen(canvas, "AlternativeEnding", "DavAEndingACH", {MenuButton(ending)}, "");
  ui::AddFadeFromBlack(canvas, 0.2f, 1.2f);
}

}  // namespace

// A coroutine: it pauses at the co_yield with the surroundings built and adds the story when
// resumed. The scene is taken by reference, so it must outlive the whole build.
SceneBuild BuildDavEnding(Scene& scene) {
  AddStoreroom(scene);
  AddShore(scene);
  AddSun(scene, Hour::kLunch);
  co_yield 0.5f;
  EndingDialogue& ending = AddEnding(scene, EndingDialogue::kDav, Track::kDarkEnding);
  ending.Cam =
      AddTalkCamera(scene, Glide("Opening", kFromTheMats, kOnDav, kOpeningSeconds),
                    {{"KillDavBoxZoom", Glide("KillDavBoxZoom", kAcrossTheRoom, kOnTheBoxes, kZoomSeconds)}});
  const Pair pair = AddPair(scene, ending);
  AddPier(scene, ending);
  AddScript(ending, "DavTalk", kStoreroomTalk);
  AddScreens(scene, ending, pair.dav);
}

}  // namespace content
