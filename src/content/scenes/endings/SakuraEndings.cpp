#include "content/scenes/endings/SakuraEndings.h"

#include "content/campus/Campus.h"
#include "content/clips/Staging.h"
#include "content/scenes/common/HeldInHand.h"
#include "content/scenes/endings/EndingProps.h"
#include "content/scenes/endings/EndingScreens.h"
#include "content/scenes/endings/EndingStage.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/Soundscape.h"
#include "engine/locale/Localization.h"
#include "game/chapters/EndingDialogue.h"

namespace content {
namespace {

using namespace endings;
using game::EndingDialogue;

// The two stand a pace apart on the hall's tiles, Rina with her back to the shoe lockers; the camera stands
// between them, 1.1 m from each, so that the turns of the talk find their faces.
constexpr Vec3 kTalkCamera{-1.3f, 1.45f, -0.95f};
constexpr Spot kRinaSpot{{-0.906f, 0, 0.077f}, 180};
constexpr Spot kSakuraSpot{{-0.924f, 0, -1.984f}, 0};
// From the glass doors toward the two.
constexpr View kFromTheDoors{{-4, 1.7f, -6}, {5, 31, 0}};
constexpr float kOpeningSeconds = 5;
constexpr View kOnRina{kTalkCamera, {8, 21, 0}};
constexpr View kOnSakura{kTalkCamera, {8, 160, 0}};

// Rina's confession is paced by its voices, which leave time to read.
constexpr float kReadingPause = 2.2f;

// Rina's hands are behind her back throughout, so she speaks with her head and shoulders.
constexpr Beat kConfession[] = {
    {"Happy", "Idle", Side::kFirst},
    {"Listen", "Talk", Side::kSecond},
    {"Shy", "Listen", Side::kFirst},
    {"Listen", "HandsOnHips", Side::kSecond},
    {"Talk", "Idle", Side::kFirst},
    {"Shy", "Surprised", Side::kFirst},
    {"Listen", "HandOnChest", Side::kSecond},
    {"Plead", "Idle", Side::kFirst},
    {"Surprised", "Angry", Side::kSecond},
    {"Sad", "ArmsCrossed", Side::kFirst},
    {"Listen", "Point", Side::kSecond},
    {"Surprised", "ArmsCrossed", Side::kFirst},
    {"Listen", "Laugh", Side::kSecond},
    {"Sad", "Explain", Side::kSecond},
    {"Giggle", "ArmsCrossed", Side::kFirst},
    {"Listen", "HandsOnHips", Side::kSecond},
    {"Plead", "Idle", Side::kFirst},
    {"Listen", "Shrug", Side::kSecond},
    {"Ask", "Idle", Side::kFirst},
    {"Sad", "ShakeHead", Side::kSecond},
    {"Scared", "Point", Side::kSecond},
    {"Shy", "ArmsCrossed", Side::kFirst},
    {"Listen", "Angry", Side::kSecond},
    {"Scared", "Idle", Side::kFirst},
    {"Listen", "Point", Side::kSecond},
    {"Plead", "Idle", Side::kFirst},
    {"Listen", "Menace", Side::kSecond},
    {"Think", "Idle", Side::kFirst},
    {"Listen", "Laugh", Side::kSecond},
    {"Plead", "Idle", Side::kFirst},
    {"Cry", "Giggle", Side::kSecond},
    {"ShakeHead", "Idle", Side::kFirst},
    {"Listen", "HandsOnHips", Side::kSecond},
    {"Bow", "ArmsCrossed", Side::kFirst},
    {"Menace", "Idle", Side::kFirst},
    {"Menace", "Scared", Side::kSecond},
};

// Now Sakura holds the flowers behind her back.
constexpr Beat kAnswer[] = {
    {"Idle", "Talk", Side::kSecond},      {"Happy", "Listen", Side::kFirst},
    {"Listen", "Explain", Side::kSecond}, {"Surprised", "Nod", Side::kFirst},
    {"Shy", "Listen", Side::kFirst},      {"Listen", "Think", Side::kSecond},
    {"Listen", "Talk", Side::kSecond},    {"Ask", "Giggle", Side::kFirst},
    {"Sad", "Idle", Side::kFirst},        {"Listen", "Laugh", Side::kSecond},
    {"Ask", "Idle", Side::kFirst},        {"Listen", "Happy", Side::kSecond},
    {"Happy", "Giggle", Side::kFirst},
};

struct Pair {
  Character rina;
  Character sakura;
};

Pair AddPair(Scene& scene, EndingDialogue& ending, std::initializer_list<Feeling> rinaFace,
             std::initializer_list<Feeling> sakuraFace) {
  Object& stage = scene.Create("Stage");
  const Pair pair{AddActor(stage, roster::Rina(), kRinaSpot, "Idle", rinaFace),
                  AddActor(stage, roster::Sakura(), kSakuraSpot, "Idle", sakuraFace)};
  ending.Rina = pair.rina.root;
  ending.Sakura = pair.sakura.root;
  return pair;
}

// The flowers in a hand behind her back, their heads showing at her hip.
Object& HoldFlowers(const Character& holder) {
  return HeldInHandOf(AddBouquet(*holder.rightHand, staging::kGrip, Euler(70, 0, 0)));
}

void AddHall(Scene& scene) {
  AddCampus(scene);
  AddSun(scene, Hour::kAfterSchool);
  AddAmbience(scene, Ambience::kBirds, 0.15f);
}

// What both scripts show: the box for the lines, the dark, and the card that closes them.
struct Screens {
  Object& canvas;
  Object& black;
};

Screens AddScreens(Scene& scene, EndingDialogue& ending) {
  Object& canvas = ui::AddCanvas(scene);
  Object& black = ui::AddBlackScreen(canvas);
  ending.blackScreen = black;
  AddTextBox(canvas, ending);
  return {canvas, black};
}

void AddClosing(Object& canvas, EndingDialogue& ending, std::string_view kind, std::string_view title,
                std::string achievement) {
  ending.TrueEndingCanva =
      AddEndScreen(canvas, kind, title, {ContinueButton(ending), MenuButton(ending)}, std::move(achievement));
  ending.thanksScreen = AddThanksScreen(canvas, ending);
  ui::AddFadeFromBlack(canvas, 0.2f, 1.2f);
}

// The dropped flowers by Rina's feet, the knife that the garden club left by the lockers, and what the
// last picture adds to them.
void AddConfessionProps(Scene& scene, EndingDialogue& ending, const Pair& pair) {
  Object& props = scene.Create("Props");
  ending.flowersHand = HoldFlowers(pair.rina);
  ending.flowersDrop = AddBouquet(props, kRinaSpot.At({0.25f, 0.03f, 0.35f}), Euler(0, 120, 0));
  ending.flowersDrop->SetActive(false);
  ending.knifeFloor = AddKnife(props, kRinaSpot.At({-0.45f, 0.012f, 0.5f}), Euler(0, 65, 90));
  ending.knifeRina = HeldInHandOf(AddKnife(*pair.rina.rightHand, staging::kGrip));
  ending.knifeRina->SetActive(false);

  Object& tableau = props.AddChild("FinalScene");
  AddStain(tableau, kSakuraSpot.At({0.75f, 0, 0.1f}), 1.3f);
  AddStain(tableau, kSakuraSpot.At({0.2f, 0, 0.9f}), 0.35f);
  tableau.SetActive(false);
  ending.FinalScene = tableau;

  ending.KnifeStabSound = Sound(Sfx::kStab);
  ending.RinaFinalAudio = SaidAloud(scene.Use<Localization>().Get("EndingLines", "RinaRegrets"));
}

}  // namespace

SceneBuild BuildSakuraEnding(Scene& scene) {
  AddHall(scene);
  co_yield 0.5f;
  EndingDialogue& ending = AddEnding(scene, EndingDialogue::kSakura, Track::kTenderEnding);
  ending.Cam = AddTalkCamera(scene, Glide("Opening", kFromTheDoors, kOnRina, kOpeningSeconds));
  const Pair pair = AddPair(scene, ending, {{kHappy, 100}}, {{kHappy, 60}});
  AddScript(ending, "SakuraTalk", kConfession, kReadingPause);
  AddConfessionProps(scene, ending, pair);
  const Screens screens = AddScreens(scene, ending);
  AddClosing(screens.canvas, ending, "TrueEnding", "SakuraTEndingACH", "SakuraCanonEndingACH");
}

SceneBuild BuildSakuraAlternativeEnding(Scene& scene) {
  AddHall(scene);
  co_yield 0.5f;
  EndingDialogue& ending = AddEnding(scene, EndingDialogue::kSakuraAlternative, Track::kTenderEnding);
  ending.Cam = AddTalkCamera(scene, Glide("Opening", kFromTheDoors, kOnSakura, kOpeningSeconds));
  const Pair pair = AddPair(scene, ending, {{kGentleSmile, 50}}, {{kSerious, 100}});
  HoldFlowers(pair.sakura);
  AddScript(ending, "SakuraAlternativeTalk", kAnswer);
  const Screens screens = AddScreens(scene, ending);
  AddClosing(screens.canvas, ending, "AlternativeEnding", "SakuraAEndingACH", "SakuraEndingACH");
}

}  // namespace content
