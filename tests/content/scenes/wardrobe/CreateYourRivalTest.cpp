// The custom mode's editors played by real input, and the school that follows: the rival and the senpai
// arrive with the name, lines, hair, face, mood and route that were chosen, and typed text stays text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/campus/Spots.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/SavedValues.h"
#include "game/customisation/CustomMode.h"
#include "game/customisation/CustomModeSchool.h"
#include "game/customisation/FacialExpressionCustomRival.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/customisation/SenpaiCModeSchool.h"
#include "game/customisation/SenpaiCustomMode.h"
#include "game/frame/MainMenu.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using playtest::Driver;

constexpr double kSettle = 0.3;
// Long enough for the chapter to bring her out and for everyone's start to have run.
constexpr double kSchoolStart = 1.5;
// A conversation: close enough to talk, the hold that starts it, and the time that its choices take to open.
constexpr float kTalkingDistance = 0.9f;
constexpr double kHoldToTalk = 0.3;
constexpr double kChoicesOpen = 1.6;
// Her typed line and the answer, each typed out a letter at a time, with the pauses between.
constexpr double kExchange = 16;
// Blend-shape weight of the "Sad" slider's face, which the slider's track reaches at its far right.
constexpr int kSadShape = 5;

// She stands before the student, holds "Interact" until they talk, and picks a line by its key.
void TalkTo(Driver& driver, const std::string& name, const char* choiceKey) {
  Object& student = driver.Find(name);
  const Vec3 ahead = student.Rotation() * Vec3{0, 0, kTalkingDistance};
  driver.Place("Player", student.Position() + ahead, student.Yaw() + 180);
  driver.Frame();
  const auto& talk = student.Require<game::TalkNpc>();
  driver.Key("E", true);
  const bool began = driver.WaitUntil([&] { return talk.isTalking; }, kHoldToTalk);
  driver.Key("E", false);
  ASSERT_TRUE(began) << "she could not talk to " << name;
  ASSERT_TRUE(driver.WaitUntil([&] { return talk.isChat; }, kChoicesOpen));
  driver.TapKey(choiceKey);
}

void GoToSchool(Driver& driver) {
  driver.GetEngine().Use<SceneLoader>().Load("School");
  ASSERT_TRUE(driver.WaitForScene("School"));
  driver.Wait(kSchoolStart);
}

// The one of `hairs` that shows, or -1 for none.
int ShownHair(const std::vector<Ref<Object>>& hairs) {
  for (std::size_t hair = 0; hair < hairs.size(); ++hair) {
    if (hairs[hair]->IsActive()) return static_cast<int>(hair);
  }
  return -1;
}

class CustomMode : public testing::Test {
 protected:
  CustomMode() : driver({.scene = "CREATE YOUR RIVAL", .chapter = game::MainMenu::kCustomMode}) {
    driver.Wait(kSettle);
  }

  void Press(const std::string& label, int times = 1) {
    for (int time = 0; time < times; ++time) {
      driver.Click(label);
      driver.Wait(kSettle);
    }
  }

  void Write(const std::string& field, const std::string& text) {
    Press(field);
    driver.Type(text);
    driver.Wait(kSettle);
  }

  void TalkTo(const std::string& name, const char* choiceKey) { ::TalkTo(driver, name, choiceKey); }
  void GoToSchool() { ::GoToSchool(driver); }

  Driver driver;
};

// Typed text may hold anything that a format string or a markup would take for its own.
TEST_F(CustomMode, TheRivalAndTheSenpaiComeToSchoolAsTheyWereMade) {
  Press("RivalTab");
  Press("RivalHairNext", 3);
  Press("RivalFacePrevious");
  const std::string name = "{0} %s %n <b>Ми-ча́н</b> 美咲 {{}}";
  const std::string hi = "Hi, {name}! 100% sure?";
  Write("RivalName", name);
  Write("RivalHiRoviz", hi);
  Write("RivalComplimentAnswer", "\\n ${x} %d");
  EXPECT_EQ(game::CustomMode::CustomRivalName, name);
  EXPECT_EQ(game::CustomMode::hairInt, 2);

  Press("RouteTab");
  Press("OwnRoute");
  Press("SenpaiTab");
  Press("SenpaiSwap");
  Press("SenpaiHairNext");
  Write("SenpaiName", "Kaoru 薫");
  const int faceCount =
      static_cast<int>(driver.Find("Editors").Require<game::CustomMode>()._faceTextures.size());
  GoToSchool();

  Object& rival = driver.Find("Custom-chan");
  const auto& custom = rival.Require<game::CustomModeSchool>();
  EXPECT_TRUE(rival.IsActive());
  EXPECT_EQ(rival.Require<game::NpcMain>()._name, name);
  const auto& talk = rival.Require<game::TalkNpc>();
  EXPECT_EQ(talk.PlayerSentences.at(0), hi);
  EXPECT_EQ(talk.NpcSentences.at(1), "\\n ${x} %d");
  EXPECT_EQ(talk.NpcSentences.at(0), "Good morning, Roviz-chan! I'm feeling great!");
  EXPECT_TRUE(custom._hairs[2]->IsActive());
  EXPECT_FALSE(custom._hairs[0]->IsActive()) << "her own hair shows under the chosen one";
  EXPECT_EQ(custom._schoolCustomModeMat->mainTexture, custom._faceTextures[faceCount - 1]);
  // Her own route: the gate, her first stop, then the entrance hall three times over, where she chats.
  const auto& route = rival.Require<game::NpcMain>().WayPoints;
  ASSERT_EQ(route.size(), 5u);
  for (std::size_t stop = 2; stop < 5; ++stop)
    EXPECT_EQ(route[stop]->Position(), content::spots::kCustomStops[0].position);

  // Spoken, the typed lines are shown letter for letter, and nothing in them is read as markup or a format.
  TalkTo("Custom-chan", "W");
  EXPECT_TRUE(driver.WaitForText(hi, kExchange)) << "her greeting is not as typed";
  EXPECT_TRUE(driver.WaitForText(talk.NpcSentences.at(0), kExchange));
  driver.Wait(kChoicesOpen + 2);
  TalkTo("Custom-chan", "A");
  EXPECT_TRUE(driver.WaitForText("\\n ${x} %d", kExchange)) << "the rival's answer is not as typed";

  Object& girl = driver.Find("Haruka");
  EXPECT_TRUE(girl.IsActive());
  EXPECT_FALSE(driver.Find("Haruto").IsActive());
  EXPECT_EQ(girl.Require<game::NpcMain>()._name, "Kaoru 薫");
  EXPECT_TRUE(girl.Require<game::SenpaiCModeSchool>()._hairs[1]->IsActive());
  EXPECT_FALSE(girl.Require<game::SenpaiCModeSchool>()._hairs[0]->IsActive());
}

// A new face is only a face: the hair that the preview shows stays, and it is the hair that she wears at
// school, whether she kept her own or chose another.
TEST(RivalFace, ANewFaceKeepsTheHairThatThePreviewShows) {
  for (const int hairSteps : {0, 2}) {
    SCOPED_TRACE(hairSteps);
    Driver driver({.scene = "CREATE YOUR RIVAL", .chapter = game::MainMenu::kCustomMode});
    driver.Wait(kSettle);
    const auto press = [&](const std::string& label, int times) {
      for (int time = 0; time < times; ++time) {
        driver.Click(label);
        driver.Wait(kSettle);
      }
    };
    press("RivalTab", 1);
    press("RivalHairNext", hairSteps);
    const auto& editor = driver.Find("Editors").Require<game::CustomMode>();
    const int preview = ShownHair(editor._hairs);
    ASSERT_NE(preview, -1) << "the preview has no hair before her face is touched";
    press("RivalFaceNext", 2);
    press("RivalFacePrevious", 1);
    EXPECT_EQ(ShownHair(editor._hairs), preview) << "a new face changed her hair";
    EXPECT_EQ(game::CustomMode::faceInt, 1);

    GoToSchool(driver);
    const auto& custom = driver.Find("Custom-chan").Require<game::CustomModeSchool>();
    EXPECT_EQ(ShownHair(custom._hairs), preview) << "the school shows other hair than the preview";
    EXPECT_EQ(custom._schoolCustomModeMat->mainTexture, custom._faceTextures[1]);
  }
}

// The rival she made answers every line in the player's language: a goodbye, and a greeting heard twice.
struct Words {
  const char* locale;
  const char* bye;
  const char* again;
};

class CustomRivalWords : public testing::TestWithParam<Words> {};

TEST_P(CustomRivalWords, SheAnswersAGoodbyeAndARepeatedGreeting) {
  Driver driver(
      {.scene = "CREATE YOUR RIVAL", .chapter = game::MainMenu::kCustomMode, .locale = GetParam().locale});
  driver.Wait(kSettle);
  GoToSchool(driver);
  const auto& talk = driver.Find("Custom-chan").Require<game::TalkNpc>();
  TalkTo(driver, "Custom-chan", "S");
  EXPECT_TRUE(driver.WaitForText(GetParam().bye, kExchange)) << "no answer to her goodbye";
  ASSERT_TRUE(driver.WaitUntil([&] { return !talk.isTalking; }, kExchange));
  driver.Wait(kChoicesOpen + 2);

  TalkTo(driver, "Custom-chan", "W");
  EXPECT_TRUE(driver.WaitForText(talk.NpcSentences.at(0), kExchange));
  ASSERT_TRUE(driver.WaitUntil([&] { return !talk.isTalking; }, kExchange));
  driver.Wait(kChoicesOpen + 2);
  TalkTo(driver, "Custom-chan", "W");
  EXPECT_TRUE(driver.WaitForText(GetParam().again, kExchange)) << "no answer to a greeting heard again";
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, CustomRivalWords,
                         testing::Values(Words{"en", "See you later, Roviz-chan!", "you already said that"},
                                         Words{"de", "Bis später, Roviz-chan!", "das hast du schon gesagt"},
                                         Words{"it", "A dopo, Roviz-chan!", "me l'hai già detto"}),
                         [](const testing::TestParamInfo<Words>& info) {
                           return std::string{info.param.locale};
                         });

// On a controller the name is spelt on the on-screen keyboard: its second page has the accented letters,
// the case key works on either page, and the name reaches the custom rival letter for letter.
TEST(PadKeyboard, AControllerSpellsANameWithAccents) {
  Driver driver({.scene = "CREATE YOUR RIVAL",
                 .chapter = game::MainMenu::kCustomMode,
                 .hands = playtest::Hands::kController});
  driver.Wait(kSettle);
  driver.Click("RivalTab");
  driver.Click("RivalName");
  driver.Wait(kSettle);
  ASSERT_TRUE(driver.Shows("àé")) << "no key turns to the accented letters";
  for (const char* key : {"Aa", "J",  "Aa",  "o", "s",  "àé", "é", "abc",   "Space", "Aa", "àé",
                          "Ñ",  "Aa", "abc", "o", "àé", "ñ",  "ç", "Erase", "abc",   "o"}) {
    SCOPED_TRACE(key);
    driver.Click(key);
  }
  driver.Click("Done");
  driver.Wait(kSettle);
  EXPECT_FALSE(driver.Shows("àé")) << "the keyboard stayed up";
  EXPECT_EQ(game::CustomMode::CustomRivalName, "José Ñoño");
}

// Either model of senpai comes to school as made: the one who is there by default, and the one swapped in.
TEST(CustomSenpai, EachModelComesToSchoolWithItsNameHairAndFace) {
  struct Model {
    bool swapped;
    const char* shown;
    const char* away;
  };
  for (const Model model : {Model{false, "Haruto", "Haruka"}, Model{true, "Haruka", "Haruto"}}) {
    SCOPED_TRACE(model.shown);
    Driver driver({.scene = "CREATE YOUR RIVAL", .chapter = game::MainMenu::kCustomMode});
    driver.Wait(kSettle);
    const auto press = [&](const std::string& label) {
      driver.Click(label);
      driver.Wait(kSettle);
    };
    press("SenpaiTab");
    if (model.swapped) press("SenpaiSwap");
    press("SenpaiHairNext");
    press("SenpaiFaceNext");
    press("SenpaiName");
    driver.Type("Aoi 100% {senpai}");
    driver.Wait(kSettle);
    driver.GetEngine().Use<SceneLoader>().Load("School");
    ASSERT_TRUE(driver.WaitForScene("School"));
    driver.Wait(kSchoolStart);

    Object& senpai = driver.Find(model.shown);
    EXPECT_TRUE(senpai.IsActive());
    EXPECT_FALSE(driver.Find(model.away).IsActive());
    EXPECT_EQ(senpai.Require<game::NpcMain>()._name, "Aoi 100% {senpai}");
    const auto& made = senpai.Require<game::SenpaiCModeSchool>();
    EXPECT_TRUE(made._hairs[1]->IsActive());
    EXPECT_FALSE(made._hairs[0]->IsActive());
    EXPECT_EQ(made._schoolCustomModeMat->mainTexture, made._faceTextures[1]);
  }
  game::MainMenu::Chapter = 0;
}

TEST_F(CustomMode, HerMoodIsSavedAndWornAtSchool) {
  EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetFloat("CRSad", -1), 0)
      << "a fresh install is not neutral";
  Press("MoodTab");
  // Steps the slider up with the keys, as a player without a mouse would.
  Press("Sad");
  for (int step = 0; step < 10; ++step) driver.TapKey("Right");
  driver.Wait(kSettle);
  const float sad = driver.GetEngine().Use<SavedValues>().GetFloat("CRSad");
  EXPECT_GT(sad, 0);
  GoToSchool();
  auto& face = *driver.Find("Custom-chan").Require<game::FacialExpressionCustomRival>().rivalRender;
  EXPECT_FLOAT_EQ(face.BlendShapeWeight(kSadShape), sad);
}

TEST_F(CustomMode, OutsideCustomModeTheSenpaiKeepsHisOwnNameAndTheGirlStaysAway) {
  Press("SenpaiTab");
  Press("SenpaiSwap");
  Write("SenpaiName", "Kaoru");
  game::MainMenu::Chapter = game::MainMenu::kSakuraChapter;
  GoToSchool();
  EXPECT_FALSE(driver.Find("Haruka").IsActive());
  EXPECT_TRUE(driver.Find("Haruto").IsActive());
  EXPECT_NE(driver.Find("Haruto").Require<game::NpcMain>()._name, "Kaoru");
}

// Whatever she types is her name, kept as typed: another script, only spaces, nothing at all once erased,
// and a long one, which the field cuts at its length in code points, never in the middle of one.
TEST_F(CustomMode, AnyTypedNameIsKeptAsTypedUpToTheFieldsLength) {
  const std::string longName(130, 'a');
  struct Case {
    std::string typed;
    int erased;
    std::string kept;
  };
  const Case cases[] = {{"ليلى", 0, "ليلى"},
                        {"   ", 0, "   "},
                        {"%1$s{}", 6, ""},
                        {longName, 0, longName.substr(0, 120)},
                        {std::string(119, 'b') + "é", 0, std::string(119, 'b') + "é"},
                        {std::string(120, 'c') + "é", 0, std::string(120, 'c')}};
  Press("RivalTab");
  for (const Case& check : cases) {
    Press("RivalName");
    driver.Type(check.typed);
    for (int key = 0; key < check.erased; ++key) driver.TapKey("Backspace");
    driver.Wait(kSettle);
    EXPECT_EQ(game::CustomMode::CustomRivalName, check.kept) << check.typed;
    // Clear the field for the next name.
    const int length = static_cast<int>(check.kept.size());
    for (int key = 0; key < length; ++key) driver.TapKey("Backspace");
    driver.Wait(kSettle);
  }
  Write("RivalName", "{0}%s");
  GoToSchool();
  EXPECT_EQ(driver.Find("Custom-chan").Require<game::NpcMain>()._name, "{0}%s");
}

TEST_F(CustomMode, TheEditorsLeadHomeAndToTheUniforms) {
  Press("ToUniforms");
  EXPECT_TRUE(driver.WaitForScene("ChooseSchoolwears"));
  driver.GetEngine().Use<SceneLoader>().Load("CREATE YOUR RIVAL");
  ASSERT_TRUE(driver.WaitForScene("CREATE YOUR RIVAL"));
  driver.Wait(kSettle);
  Press("ToApartment");
  EXPECT_TRUE(driver.WaitForScene("Apartment"));
}

}  // namespace
