// The gentle way through Sakura's chapter, played in the school: with the flowers bought, Rina's diary lies
// on her desk at lunch; once it is read, the flowers go to Rina for the true ending, or to Sakura for the
// other one.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/chapters/CanonEndings.h"
#include "game/chapters/SakuraCanonEnd.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/player/UniversalInteract.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using game::CanonEndings;

// The far end of the boardwalk.
constexpr Vec3 kOutOfTheWay{38, 0, 30};

class SakuraPath : public testing::Test {
 protected:
  ~SakuraPath() override { game::MainMenu::Chapter = 0; }

  SavedValues& Saved() { return driver.GetEngine().Use<SavedValues>(); }
  bool DiaryOffered() { return driver.Find("Diary").Require<game::UniversalInteract>().IsEnabled(); }
  bool DiaryShown() { return driver.Find("Rina's Diary").IsActive(); }

  // A visit with the flowers in hand, or without.
  void ToSchool(bool flowers) {
    if (flowers) Saved().SetInt("Flowers", 1);
    driver.GetEngine().Use<SceneLoader>().Load("School");
    ASSERT_TRUE(driver.WaitForScene("School"));
    driver.Wait(0.2);
  }

  void ToLunch() {
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::CurrentTime == game::phase::kLunchTime; }, 3));
    // She stands up to an ad, which holds the school still until it is closed.
    driver.CloseAd();
    driver.Wait(7);
  }

  support::TempDir folder;
  playtest::Driver driver{
      {.dataDir = folder.Path(), .scene = "School", .chapter = game::MainMenu::kSakuraChapter}};
};

TEST_F(SakuraPath, WithoutFlowersThereIsNoDiary) {
  ToSchool(false);
  ToLunch();
  EXPECT_FALSE(DiaryShown());
  EXPECT_FALSE(DiaryOffered());
  EXPECT_TRUE(CanonEndings::RivalChapter.empty());
}

TEST_F(SakuraPath, TheDiaryReadTheFlowersGivenLeadToRinasEndingOrSakurasOther) {
  const struct {
    const char* to;
    const char* ending;
    bool complete;
  } cases[] = {{"Rina", "SakuraEnding", true}, {"Sakura", "SakuraAlternativeEnding", false}};
  for (const auto& each : cases) {
    Saved().Delete("SakuraCanonComplete");
    ToSchool(true);
    EXPECT_FALSE(DiaryShown()) << "the diary lies out only at lunch";
    ToLunch();
    ASSERT_TRUE(DiaryShown());
    driver.GoTo("Diary");
    driver.Hold("Interact", 0.5);
    EXPECT_TRUE(CanonEndings::RinaDiary);
    EXPECT_FALSE(DiaryOffered());
    EXPECT_TRUE(DiaryShown()) << "it stays in view until lunch is over";

    // Her bench-mate goes off for a moment, so that the one she talks to is the one she came for.
    for (const char* other : {"Kenta", "Rina", "Sakura"}) {
      if (other != std::string_view{each.to}) driver.Place(other, kOutOfTheWay);
    }
    driver.GoTo(each.to, 0.9f);
    const auto& talk = driver.Find(each.to).Require<game::TalkNpc>();
    driver.Action("Interact", true);
    const bool talking = driver.WaitUntil([&] { return talk.isTalking; }, 1);
    driver.Action("Interact", false);
    ASSERT_TRUE(talking) << each.to;
    driver.Wait(1.6);
    driver.TapKey("D");
    ASSERT_TRUE(driver.WaitUntil([&] { return !talk.IsEnabled(); }, 50)) << each.to << "'s talk never ended";
    // From the talk's end to the fade, there is nothing more to say to her.
    bool offered = false;
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
          offered = offered || driver.Shows(std::string{"Talk to "} + each.to);
          return driver.SceneName() == each.ending;
        },
        10))
        << each.to;
    EXPECT_FALSE(offered) << each.to;
    EXPECT_FALSE(Saved().Has("Flowers")) << each.to;
    EXPECT_EQ(Saved().Has("SakuraCanonComplete"), each.complete) << each.to;
  }
}

// In a language that the story is not told in, the flowers still change hands: each line's voice is heard in
// turn while the box types the English line and holds it, and the ending follows.
TEST(SakuraPathUntold, EachLineIsVoicedAndShownInEnglish) {
  support::TempDir folder;
  playtest::Driver driver{{.dataDir = folder.Path(),
                           .scene = "School",
                           .chapter = game::MainMenu::kSakuraChapter,
                           .locale = "fr"}};
  auto& talk = driver.Find("Rina").Require<game::SakuraCanonEnd>();
  ASSERT_GE(talk.VaVoices.size(), 2u);
  const Label& box = *talk._textTalk;
  const double asked = driver.Now();
  talk.StartRinaTalk();
  std::vector<AudioClipPtr> heard;
  std::set<std::string> shown;
  const bool black = driver.WaitUntil(
      [&] {
        shown.insert(box.Text());
        const AudioClipPtr& now = talk.AudioSourceVoice->clip;
        if (talk.AudioSourceVoice->IsPlaying() && (heard.empty() || heard.back() != now))
          heard.push_back(now);
        return talk._blackScreen->IsActive();
      },
      60);
  ASSERT_TRUE(black) << "the talk never ended";
  EXPECT_EQ(heard, talk.VaVoices) << "each voice once, in order";
  // A pause, each line typed and held, and the wait before the black.
  double lines = 0;
  for (const std::string& line : talk.Lines) {
    EXPECT_TRUE(shown.contains(line)) << line;
    lines += 0.025 * static_cast<double>(DecodeUtf8(line).size()) + 5;
  }
  EXPECT_NEAR(driver.Now() - asked, 2 + lines + 2, 0.05);
  EXPECT_TRUE(driver.WaitForScene("SakuraEnding", 3));
}

}  // namespace
