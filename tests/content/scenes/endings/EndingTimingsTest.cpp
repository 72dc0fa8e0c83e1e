// The endings keep their time to within a frame whether the game runs at 30 or at 144 frames a second: how
// long a line is typed and held, and when each step of the closing sequences comes.
#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/endings/EndingWatch.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/locale/Localization.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/chapters/DavScript.h"
#include "game/chapters/EndingDialogue.h"
#include "game/chapters/Finale.h"
#include "game/chapters/SakuraCanonEnd.h"
#include "game/chapters/TalkAnimations.h"
#include "game/frame/MainMenu.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using endings::IsVisible;
using game::EndingDialogue;
using playtest::Driver;

constexpr double kLongestTalk = 300;

// A silent voice of that many seconds.
AudioClipPtr Quiet(float seconds) {
  return AudioClip::Synthesised("Quiet", seconds, [](std::vector<float>&) {});
}

// "Dav: " and more, to so many characters.
std::string LineOf(std::size_t characters, const std::string& speaker = "Dav") {
  std::string line = speaker + ": ";
  while (line.size() < characters) line += 'a' + static_cast<char>(line.size() % 26);
  return line;
}

class EndingTimings : public testing::TestWithParam<int> {
 protected:
  Driver& Launch(const std::string& scene, const std::string& locale = "en") {
    driver = std::make_unique<Driver>(
        playtest::Options{.dataDir = folder.Path(), .scene = scene, .locale = locale, .fps = GetParam()});
    return *driver;
  }
  EndingDialogue& Ending() { return driver->The<EndingDialogue>(); }
  double Frame() const { return 1.0 / GetParam(); }
  // The moment at which the condition first holds.
  double When(const std::function<bool()>& holds, double limit = kLongestTalk) {
    EXPECT_TRUE(driver->WaitUntil(holds, limit));
    return driver->Now();
  }
  std::string Text() { return Ending()._textBox->IsActive() ? Ending()._text->Text() : std::string{}; }
  bool Shown(const Ref<Object>& object) { return object && object->IsActive(); }

  support::TempDir folder;
  std::unique_ptr<Driver> driver;
};

TEST_P(EndingTimings, ALineIsTypedALetterAtATimeThenHeld) {
  Launch("DavEnding");
  const std::string forty = LineOf(40);
  Ending().Lines[0] = forty;
  Ending().Lines[1] = "";
  Ending()._voiceAudioClips[0] = Ending()._voiceAudioClips[1] = nullptr;

  const double begins = When([&] { return !Text().empty(); });
  const double typed = When([&] { return Text() == forty; });
  const double next = When([&] { return Text().empty(); });
  // The empty line has no typing, only its hold.
  const double afterEmpty = When([&] { return !Text().empty(); });
  EXPECT_NEAR(typed - begins, 39 * 0.03, Frame() + 1e-4);
  EXPECT_NEAR(next - begins, 40 * 0.03 + 4, Frame() + 1e-4);
  EXPECT_NEAR(afterEmpty - next, 4, Frame() + 1e-4);
}

// Sakura's talk is paced by its voices: a line is held until a second before its voice ends.
TEST_P(EndingTimings, SakurasLinesAreHeldByTheirVoices) {
  Launch("SakuraEnding");
  const std::string twenty = LineOf(20, "Rina");
  Ending().Lines[0] = Ending().Lines[1] = twenty;
  Ending()._voiceAudioClips[0] = Quiet(5);
  Ending()._voiceAudioClips[1] = Quiet(0.5f);

  const double first = When([&] { return !Text().empty(); });
  When([&] { return Text() == twenty; }, 1);
  const double second = When([&] { return Text().size() == 1; }, 10);
  When([&] { return Text() == twenty; }, 1);
  const double third = When([&] { return Text().size() == 1; }, 10);
  EXPECT_NEAR(second - first, 20 * 0.03 + 4, Frame() + 1e-4);
  // A voice shorter than a second lets the next line begin on the frame after the typing.
  EXPECT_NEAR(third - second, 20 * 0.03 + Frame(), Frame() + 1e-4);
}

TEST_P(EndingTimings, DavsChoiceComesThreeSecondsAfterHerLastQuestion) {
  Launch("DavEnding");
  const auto& focus = Ending().postProcessVolume->depthOfField;
  const double asked = When([&] { return Ending().index == 13; });
  EXPECT_FALSE(Ending()._textBox->IsActive());
  EXPECT_FLOAT_EQ(focus.focusDistance, 0.3f);
  const double offered = When([&] { return IsVisible(*driver, "Kill"); });
  EXPECT_NEAR(offered - asked, 3, Frame() + 1e-4);
  EXPECT_FLOAT_EQ(focus.focusDistance, 0.5f);
}

TEST_P(EndingTimings, TheKnifeEndsWithTwoSplashesAndTheEndScreen) {
  Launch("DavEnding");
  const Vec3 start = Ending().Roviz->Position();
  ASSERT_TRUE(driver->WaitUntil([&] { return IsVisible(*driver, "Kill"); }, kLongestTalk));
  driver->Click("Kill");
  EndingDialogue& ending = Ending();
  const double pressed = When([&] { return !ending.ChooseScreen->IsActive(); }, 1);
  EXPECT_EQ(Text(), ending.Use<Localization>().Get("EndingLines", "RovizThreatens"));

  const double davSpeaks = When([&] { return Text().starts_with("Dav:"); });
  const double dark = When([&] { return Text().empty(); });
  const double firstSplash = When([&] { return Shown(ending.WaterSplash); });
  const double secondSplash = When([&] { return Shown(ending.WaterSplash2); });
  const double end = When([&] { return Shown(ending.DavTrueEndingScreen); });
  EXPECT_NEAR(davSpeaks - pressed, 2, Frame() + 1e-4);
  EXPECT_NEAR(dark - pressed, 3, Frame() + 1e-4);
  EXPECT_NEAR(firstSplash - pressed, 15.2, Frame() + 1e-4);
  EXPECT_NEAR(secondSplash - pressed, 18.4, Frame() + 1e-4);
  EXPECT_NEAR(end - pressed, 20.4, Frame() + 1e-4);

  // Back where she stood when the scene began, in a bloodied uniform.
  EXPECT_LT(Distance(ending.Roviz->Position(), start), 1e-4f);
  EXPECT_EQ(ending.RovizUniform->Require<SkinnedMeshRenderer>().materials, ending.RovizUniformBlood);
}

TEST_P(EndingTimings, ArisusTwoWaysEndOnTime) {
  for (const bool kill : {true, false}) {
    Launch("ArisuEnding");
    for (const char* reply : {"LeftReply", "RightReply"}) {
      ASSERT_TRUE(driver->WaitUntil([&] { return IsVisible(*driver, reply); }, kLongestTalk));
      driver->Click(reply);
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return IsVisible(*driver, "Kill"); }, kLongestTalk));
    driver->Click(kill ? "Kill" : "Talk");
    EndingDialogue& ending = Ending();
    const double pressed = When([&] { return !ending.chooseArisuEnding->IsActive(); }, 1);

    double expected = 7;
    if (!kill) {
      auto& texts = ending.Use<Localization>();
      expected = 2;
      for (int entry = 1; entry <= 10; ++entry)
        expected += 0.03 * static_cast<double>(
                               DecodeUtf8(texts.Get("ArisuAltEnding", std::to_string(entry))).size()) +
                    3;
    }
    const Ref<Object> screen = kill ? ending.TrueEndingCanva : ending.DavAlternativeEndingCanva;
    EXPECT_NEAR(When([&] { return Shown(screen); }) - pressed, expected, Frame() + 1e-4)
        << (kill ? "kill" : "talk");
  }
}

TEST_P(EndingTimings, SakurasEndingsCloseOnTime) {
  Launch("SakuraEnding");
  EndingDialogue& tragic = Ending();
  const double blow = When([&] { return Shown(tragic.blackScreen); });
  const double words = When([&] { return !Text().empty(); }, 3);
  EXPECT_EQ(tragic._text->style.color, kRed);
  const double seen = When([&] { return !tragic._textBox->IsActive(); }, 5);
  const double end = When([&] { return Shown(tragic.TrueEndingCanva); }, 3);
  EXPECT_NEAR(words - blow, 2, Frame() + 1e-4);
  EXPECT_NEAR(seen - blow, 6, Frame() + 1e-4);
  EXPECT_NEAR(end - blow, 8, Frame() + 1e-4);

  Launch("SakuraAlternativeEnding");
  EndingDialogue& tender = Ending();
  const double over = When([&] { return Shown(tender.blackScreen); });
  EXPECT_FALSE(tender._textBox->IsActive());
  EXPECT_NEAR(When([&] { return Shown(tender.TrueEndingCanva); }, 3) - over, 2, Frame() + 1e-4);
}

// In a language that the story is not told in, the box types each English line while its voice plays and
// holds it as long as in any other, and the ending comes all the same, its last words in English too.
TEST_P(EndingTimings, UntoldLanguagesShowTheEnglishLinesAtTheirTimings) {
  Launch("SakuraEnding", "fr");
  EndingDialogue& ending = Ending();
  ASSERT_TRUE(driver->WaitUntil([&] { return ending._textBox->IsActive(); }, 10));
  double began = driver->Now();
  for (int line = 0; line + 1 < std::ssize(ending.Lines); ++line) {
    EXPECT_TRUE(ending._voiceAudioSource->IsPlaying()) << line;
    std::string shown;
    const double next = When(
        [&] {
          if (ending.index == line) shown = ending._text->Text();
          return ending.index == line + 1;
        },
        20);
    const std::string& english = ending.Lines[static_cast<std::size_t>(line)];
    const double typing = 0.03 * static_cast<double>(DecodeUtf8(english).size());
    EXPECT_NEAR(next - began, typing + ending._voiceAudioClips[line]->Length() - 1, Frame() + 1e-4) << line;
    EXPECT_EQ(shown, english) << line;
    began = next;
  }
  EXPECT_TRUE(driver->WaitUntil([&] { return Shown(ending.TrueEndingCanva); }, 30));
  EXPECT_EQ(ending._text->Text(), ending.Use<Localization>().GetIn("en", "EndingLines", "RinaRegrets"));
}

// Lists of lines, voices and acting that differ in length are read only as far as each goes.
TEST_P(EndingTimings, RaggedListsAreReadNoFurtherThanTheyGo) {
  Launch("DavEnding", "pt-BR");
  EndingDialogue& ending = Ending();
  ending.LinesPortuguese.resize(3);
  ending._voiceAudioClips.resize(2);
  ending.talkAnimations->animationName.resize(4);
  ASSERT_TRUE(driver->WaitUntil([&] { return ending.index == 5; }, kLongestTalk));
  // Past the end of her language's lines, the talk goes on in English.
  const std::string& english = ending.Lines[5];
  EXPECT_TRUE(driver->WaitUntil([&] { return ending._text->Text() == english; }, 5));
  EXPECT_FALSE(ending._voiceAudioSource->IsPlaying());
  EXPECT_FALSE(ending.Dav->Require<Animator>().GetBool(ending.talkAnimations->animationName2[5]));
  // The longest list decides the length of the talk.
  EXPECT_TRUE(driver->WaitUntil([&] { return IsVisible(*driver, "Kill"); }, kLongestTalk));
}

// The finale's talk begins as she walks up to the senpai on the boardwalk, and ends with the kiss and then
// its card, which leads back to the menu.
TEST_P(EndingTimings, TheFinaleKeepsItsTimeAndLeadsBackToTheMenu) {
  Launch("KillThemAllFinal");
  const Ref<Object> finalCamera = driver->GetScene().FindNamed("FinalCamera");
  const Ref<Object> senpai = driver->GetScene().FindNamed("Senpai");
  auto& texts = driver->GetEngine().Use<Localization>();
  driver->Key("W", true);
  const double met = When([&] { return finalCamera->IsActive(); }, 20);
  driver->Key("W", false);
  const double first = When([&] { return driver->Shows(texts.Get("KillThemAllEnding", "1")); }, 3);
  const double last = When([&] { return driver->Shows(texts.Get("KillThemAllEnding", "11")); }, 80);
  const double kiss = When([&] { return senpai->Require<Animator>().GetBool("Kiss"); }, 10);
  const double card = When([&] { return IsVisible(*driver, "Main menu"); }, 3);
  EXPECT_NEAR(first - met, 2, Frame() + 1e-4);
  EXPECT_NEAR(last - met, 2 + 70.7 - 9, Frame() + 1e-4);
  EXPECT_NEAR(kiss - met, 2 + 70.7, Frame() + 1e-4);
  EXPECT_NEAR(card - met, 74.7, Frame() + 1e-4);
  EXPECT_TRUE(driver->GetEngine().Use<SavedValues>().Has("KillThemAllEndingACH"));
  driver->Click("Main menu");
  EXPECT_TRUE(driver->WaitForScene("MainMenu"));
}

// In the school, the flowers change hands in a talk of its own: a pause, then each line typed a letter at a
// time, held, and the next; after the last, the conversation ends, the screen goes black and the ending
// loads.
TEST_P(EndingTimings, TheFlowersTalkKeepsItsTimeToTheEnding) {
  driver = std::make_unique<Driver>(playtest::Options{.dataDir = folder.Path(),
                                                      .scene = "School",
                                                      .chapter = game::MainMenu::kSakuraChapter,
                                                      .fps = GetParam()});
  auto& talk = driver->Find("Rina").Require<game::SakuraCanonEnd>();
  const std::string first = LineOf(40, "Rina");
  const std::string second = LineOf(20, "Roviz");
  talk.Lines = talk.LinesPtBr = talk.LinesEs = {first, second};
  const Label& box = *talk._textTalk;
  const double asked = driver->Now();
  talk.StartRinaTalk();
  const double typing = When([&] { return !box.Text().empty(); }, 5);
  const double typed = When([&] { return box.Text() == first; }, 5);
  const double next = When([&] { return !box.Text().empty() && box.Text() != first; }, 10);
  const double black = When([&] { return talk._blackScreen->IsActive(); }, 15);
  const double loaded = When([&] { return driver->SceneName() == "SakuraEnding"; }, 5);
  EXPECT_NEAR(typing - asked, 2, Frame() + 1e-4);
  EXPECT_NEAR(typed - asked, 2 + 39 * 0.025, Frame() + 1e-4);
  EXPECT_NEAR(next - asked, 2 + 40 * 0.025 + 5, Frame() + 1e-4);
  EXPECT_NEAR(black - asked, 2 + 40 * 0.025 + 5 + 20 * 0.025 + 5 + 2, Frame() + 1e-4);
  EXPECT_NEAR(loaded - black, 2.5, Frame() + 1e-4);
}

// From the school, the screen goes black and the ending follows two seconds later: Dav's once she has run
// into her, the finale's once one classmate is left.
TEST_P(EndingTimings, TheSchoolFadesToItsEndingsOnTime) {
  struct Case {
    int chapter;
    const char* ending;
    std::function<Ref<Object>(Driver&)> begin;
  };
  const Case cases[] = {
      {game::MainMenu::kDavChapter, "DavEnding",
       [](Driver& school) {
         auto& dav = school.Find("Dav").Require<game::DavScript>();
         dav.TalkToDav();
         return dav.BlackScreenFade;
       }},
      {game::MainMenu::kSakuraChapter, "KillThemAllFinal",
       [](Driver& school) {
         game::Finale::TotalDead = game::Finale::TotalStudent - 1;
         return school.The<game::Finale>().BlackScreen;
       }},
  };
  for (const Case& check : cases) {
    driver.reset();
    driver = std::make_unique<Driver>(playtest::Options{
        .dataDir = folder.Path(), .scene = "School", .chapter = check.chapter, .fps = GetParam()});
    const Ref<Object> black = check.begin(*driver);
    const double dark = When([&] { return black && black->IsActive(); }, 1);
    const double loaded = When([&] { return driver->SceneName() == check.ending; }, 5);
    EXPECT_NEAR(loaded - dark, 2, Frame() + 1e-4) << check.ending;
  }
}

INSTANTIATE_TEST_SUITE_P(EndingFrameRates, EndingTimings, testing::Values(30, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
