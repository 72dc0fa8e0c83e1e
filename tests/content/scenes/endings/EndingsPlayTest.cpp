// Each rival's ending played from its first line to its end screen and back to the main menu, by each hand
// and through each choice: the speaker is in the picture for every line, the faces have changed as the story
// says, every text fits, and the ending is kept for the gallery.
#include <gtest/gtest.h>

#include "content/scenes/endings/EndingWatch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/locale/Localization.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "game/FaceShape.h"
#include "game/chapters/EndingDialogue.h"
#include "game/chapters/TalkAnimations.h"
#include "support/Hands.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using endings::EndingWatch;
using game::EndingDialogue;
using playtest::Driver;
using playtest::Hands;

// Long enough for the longest script to reach its end screen.
constexpr double kWholeEnding = 320;

// A blend shape of someone's face as the story leaves it.
struct Face {
  const char* who;
  game::FaceShape shape;
  float weight;
};

struct Playthrough {
  const char* name;
  const char* scene;
  Hands hands;
  // Pressed in turn, each as soon as it is offered.
  std::vector<const char*> choices;
  // On the end screen.
  const char* title;
  const char* achievement;
  // The true endings go on to the thanks.
  bool thanks;
  std::vector<Face> faces;
};

const Playthrough kPlaythroughs[] = {
    {"SakuraConfession",
     "SakuraEnding",
     Hands::kKeyboardAndMouse,
     {},
     "Cut Flowers",
     "SakuraCanonEndingACH",
     true,
     {{"Sakura", game::kShock, 100},
      {"Sakura", game::kAngry, 0},
      {"Rina", game::kColdGlare, 100},
      {"Rina", game::kSad, 0}}},
    {"SakuraAnswer",
     "SakuraAlternativeEnding",
     Hands::kController,
     {},
     "The Long Way Home",
     "SakuraEndingACH",
     true,
     {{"Sakura", game::kHappy, 100},
      {"Sakura", game::kSerious, 30},
      {"Rina", game::kHappy, 100},
      {"Rina", game::kShock, 50}}},
    {"DavKilled",
     "DavEnding",
     Hands::kTouch,
     {"Kill"},
     "Lost and Found",
     "DavTEndingACH",
     false,
     {{"Roviz", game::kColdGlare, 100}, {"Roviz", game::kGrin, 0}}},
    {"DavSpared",
     "DavEnding",
     Hands::kKeyboardAndMouse,
     {"Talk"},
     "A Head Start",
     "DavAEndingACH",
     false,
     {{"Roviz", game::kColdGlare, 100}, {"Dav", game::kHappy, 0}}},
    {"ArisuKilled",
     "ArisuEnding",
     Hands::kController,
     {"LeftReply", "RightReply", "Kill"},
     "The Last Page",
     "ArisuEndingACH",
     true,
     {{"Roviz", game::kColdGlare, 100}, {"Roviz", game::kSerious, 0}}},
    {"ArisuForgiven",
     "ArisuEnding",
     Hands::kTouch,
     {"RightReply", "LeftReply", "Talk"},
     "A New Chapter",
     "ArisuAltEndingACH",
     false,
     {{"Roviz", game::kHappy, 100}, {"Roviz", game::kColdGlare, 0}}},
};

void PrintTo(const Playthrough& play, std::ostream* out) { *out << play.name; }

float Weight(Driver& driver, const Face& face) {
  return driver.GetScene().FindNamed(face.who)->Child(2).Require<SkinnedMeshRenderer>().BlendShapeWeight(
      face.shape);
}

class EndingPlaythrough : public testing::TestWithParam<Playthrough> {
 protected:
  EndingPlaythrough()
      : driver(playtest::Options{
            .dataDir = folder.Path(), .scene = GetParam().scene, .hands = GetParam().hands}) {}

  support::TempDir folder;
  Driver driver;
  EndingWatch watch{driver};
};

TEST_P(EndingPlaythrough, PlaysToItsEndScreenAndBackToTheMenu) {
  const Playthrough& play = GetParam();
  for (const char* choice : play.choices) {
    ASSERT_TRUE(watch.PlayUntilShown(choice, kWholeEnding)) << "never offered " << choice;
    driver.Click(choice);
  }
  ASSERT_TRUE(watch.PlayUntil([&] { return driver.Shows(play.title); }, kWholeEnding)) << "no end screen";

  EXPECT_GT(watch.framedLines, 10);
  EXPECT_TRUE(watch.unframed.empty()) << ::testing::PrintToString(watch.unframed);
  EXPECT_TRUE(watch.overflow.empty()) << ::testing::PrintToString(watch.overflow);
  for (const Face& face : play.faces)
    EXPECT_EQ(Weight(driver, face), face.weight) << face.who << "'s shape " << face.shape;
  EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetString(play.achievement, ""), play.achievement);

  if (play.thanks) {
    driver.Click("Continue");
    EXPECT_TRUE(driver.Shows("Thank you for playing!"));
  }
  driver.Click("MainMenu");
  EXPECT_TRUE(driver.WaitForScene("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(RivalEndings, EndingPlaythrough, testing::ValuesIn(kPlaythroughs),
                         [](const auto& info) { return std::string{info.param.name}; });

// The player's two replies are written into the talk, and the box shows them and Haruto's answers whole.
TEST(ArisuReplies, TheWordsChosenAreTheWordsSaid) {
  struct Case {
    std::vector<const char*> replies;
    std::vector<const char*> said;
  };
  const Case cases[] = {
      {{"LeftReply", "RightReply"}, {"Line6Left", "Line7Left", "Line9Right", "Line10Right"}},
      {{"RightReply", "LeftReply"}, {"Line6Right", "Line7Right", "Line9Left", "Line10Left"}},
  };
  for (const Case& check : cases) {
    support::TempDir folder;
    Driver driver({.dataDir = folder.Path(), .scene = "ArisuEnding"});
    EndingWatch watch{driver};
    for (const char* reply : check.replies) {
      ASSERT_TRUE(watch.PlayUntilShown(reply));
      driver.Click(reply);
    }
    ASSERT_TRUE(watch.PlayUntilShown("Kill"));
    auto& texts = driver.GetEngine().Use<Localization>();
    for (const char* entry : check.said)
      EXPECT_TRUE(watch.said.contains(texts.Get("EndingLines", entry))) << check.replies[0] << ": " << entry;
  }
}

// Through the knife, the camera shows both girls, and it is in neither one's head nor hair: her own eyes
// would be in Arisu's braids by the time the blade comes round.
TEST(ArisuKnife, BothGirlsReadAndTheCameraIsInNoOnesHead) {
  // Metres from the middle of a head within which a camera is in face or hair.
  constexpr float kHeadClearance = 0.4f;
  support::TempDir folder;
  Driver driver({.dataDir = folder.Path(), .scene = "ArisuEnding"});
  EndingWatch watch{driver};
  for (const char* step : {"LeftReply", "RightReply", "Kill"}) {
    ASSERT_TRUE(watch.PlayUntilShown(step));
    driver.Click(step);
  }
  EndingDialogue& ending = watch.Ending();
  const auto knifeOut = [&] { return ending.Roviz->Require<ClipPlayer>().IsEnabled(); };
  ASSERT_TRUE(watch.PlayUntil(knifeOut, 6)) << "the knife never came out";
  int frames = 0;
  for (; knifeOut() && frames < 600; ++frames) {
    const Camera* camera = Camera::Drawing(driver.GetScene());
    ASSERT_TRUE(camera);
    for (const Ref<Object>* girl : {&ending.Roviz, &ending.Arisu}) {
      const Vec3 head = (*girl)->FindBelow("Head")->Position();
      const Vec3 seen = camera->WorldToViewport(head);
      EXPECT_GT(Distance(camera->Owner().Position(), head), kHeadClearance)
          << (*girl)->Name() << "'s head, frame " << frames;
      EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
          << (*girl)->Name() << " out of the picture at (" << seen.x << ", " << seen.y << "), frame "
          << frames;
    }
    if (HasFailure()) return;
    driver.Frame();
  }
  EXPECT_GT(frames, 0);
}

}  // namespace

namespace {

// A phone opens Arisu's ending with a few words at the top of the screen, which the player taps through at
// her own pace while the talk begins beneath them; a desktop shows none.
TEST(ArisuPrologue, AFingerTapsItThroughAndTheTalkWaitsForNoOne) {
  for (const Hands hands : support::kAllHands) {
    support::TempDir folder;
    Driver driver({.dataDir = folder.Path(), .scene = "ArisuEnding", .hands = hands});
    driver.Wait(0.5);
    auto& texts = driver.GetEngine().Use<Localization>();
    const std::string first = texts.Get("EndScreens", "Prologue0");
    const std::string second = texts.Get("EndScreens", "Prologue1");
    if (hands != Hands::kTouch) {
      driver.Wait(2);
      EXPECT_FALSE(driver.Shows(first)) << support::NameOf(hands);
      continue;
    }
    ASSERT_TRUE(driver.WaitForText(first, 3));
    // Past the wait after its last letter, so that a tap moves on.
    driver.Wait(0.5);
    // Where the words are, at the top of the screen.
    const auto tap = [&] {
      driver.Touch(1, {640, 680}, true);
      driver.Frame();
      driver.Touch(1, {640, 680}, false);
      driver.Wait(0.1);
    };
    tap();
    EXPECT_TRUE(driver.WaitForText(second, 3));
    // The talk has begun on time, the prologue still up.
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.The<EndingDialogue>()._textBox->IsActive(); }, 6));
    EXPECT_TRUE(driver.Shows(second));
    tap();
    tap();
    EXPECT_FALSE(driver.Shows(second));
    EXPECT_FALSE(driver.Shows(first));
  }
}

}  // namespace

namespace {

// The first line is read where the opening move left the camera; from the second on, each line change turns
// it to the side that the line is spoken from, at the angles that each rival's talk is staged for.
TEST(EndingCamera, TurnsOnlyAtALineChange) {
  struct Case {
    const char* scene;
    Vec3 second;
    Vec3 first;
  };
  const Case cases[] = {
      {"SakuraEnding", {8, 160, 0}, {8, 21, 0}},
      {"SakuraAlternativeEnding", {8, 160, 0}, {8, 21, 0}},
      {"DavEnding", {8, -78, 0}, {8, 78, 0}},
      {"ArisuEnding", {3, -66, 0}, {3, 58, 0}},
  };
  for (const Case& check : cases) {
    support::TempDir folder;
    Driver driver({.dataDir = folder.Path(), .scene = check.scene});
    EndingDialogue& ending = driver.The<EndingDialogue>();
    ASSERT_TRUE(driver.WaitUntil([&] { return ending._textBox->IsActive(); }, 10));
    const Quat opened = ending.Cam->LocalRotation();
    driver.Wait(1);
    EXPECT_EQ(ending.Cam->LocalRotation(), opened) << check.scene;
    ASSERT_TRUE(driver.WaitUntil([&] { return ending.index == 1; }, 20));
    const Vec3 expected = ending.talkAnimations->CamLookAtSecondCharacter[1] ? check.second : check.first;
    const Quat turned = ending.Cam->LocalRotation();
    const Vec3 angles = EulerAngles(turned);
    EXPECT_GT(std::abs(glm::dot(turned, Euler(expected.x, expected.y, expected.z))), 0.99999f)
        << check.scene << " looks along " << angles.x << ", " << angles.y << ", " << angles.z;
  }
}

// A gesture named for two lines running is let go at the change and taken up again in the same frame.
TEST(EndingActing, AGestureKeptFromLineToLineStaysOn) {
  support::TempDir folder;
  Driver driver({.dataDir = folder.Path(), .scene = "SakuraEnding"});
  EndingDialogue& ending = driver.The<EndingDialogue>();
  auto& rina = ending.Rina->Require<Animator>();
  ASSERT_EQ(ending.talkAnimations->animationName[34], ending.talkAnimations->animationName[35]);
  ASSERT_TRUE(driver.WaitUntil([&] { return ending.index == 34; }, 300));
  const std::string gesture = ending.talkAnimations->animationName[34];
  EXPECT_TRUE(rina.GetBool(gesture));
  ASSERT_TRUE(driver.WaitUntil([&] { return ending.index == 35; }, 20));
  EXPECT_TRUE(rina.GetBool(gesture));
  EXPECT_FALSE(rina.GetBool(ending.talkAnimations->animationName[33]));
}

}  // namespace

namespace {

// A language that doesn't tell the story shows it in English, line by line and on Arisu's reply buttons,
// instead of an empty box under the voice; a language that tells it keeps its own words.
TEST(EndingLanguage, WhereTheStoryIsNotToldTheBoxShowsTheEnglishLines) {
  struct Case {
    const char* scene;
    const char* locale;
    // Whether the talk is its own, or English.
    bool own;
  };
  const Case cases[] = {
      {"DavEnding", "de", false},
      {"ArisuEnding", "it", false},
      {"ArisuEnding", "es", true},
  };
  for (const Case& check : cases) {
    support::TempDir folder;
    Driver driver({.dataDir = folder.Path(), .scene = check.scene, .locale = check.locale});
    EndingWatch watch{driver};
    EndingDialogue& ending = watch.Ending();
    const game::LineList& lines = check.own ? ending.LinesSpanish : ending.Lines;
    ASSERT_TRUE(watch.PlayUntil([&] { return ending.index == 1; }, 20)) << check.scene;
    EXPECT_TRUE(watch.said.contains(lines[0])) << check.scene << " in " << check.locale;
    if (ending.RivalName != "Arisu") continue;
    ASSERT_TRUE(watch.PlayUntilShown("LeftReply", 60)) << check.locale;
    const std::string reply = driver.GetEngine().Use<Localization>().GetIn(check.own ? check.locale : "en",
                                                                           "EndingLines", "Reply6Left");
    EXPECT_EQ(ending.leftButtonText->Text(), reply) << check.locale;
  }
}

}  // namespace
