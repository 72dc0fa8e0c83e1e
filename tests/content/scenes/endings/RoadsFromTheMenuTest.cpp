// Each rival's road as a player walks it: from the launch through the menu into her chapter, then only what
// the hint line says, wherever the arrow over her head points, until the ending plays to its end screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/scenes/endings/EndingWatch.h"
#include "engine/storage/SavedValues.h"
#include "game/frame/ChapterArrowHint.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/murder/Weapon.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;

// Degrees: the arrow is taken to point at a thing when it looks at it within this.
constexpr float kArrowAims = 3;
// How many hints a road may take before it is counted as going round in circles.
constexpr int kMostHints = 12;
// Seconds that a player waits for something to happen when the hint asks nothing more of her.
constexpr double kPatience = 60;
// Metres: near enough to the one she means to talk to that the prompt is theirs.
constexpr float kTalkingDistance = 0.55f;
constexpr double kGreetingSeconds = 2;
// Long enough for the longest ending to reach its end screen.
constexpr double kWholeEnding = 320;
// Seconds for a requested ad to come up.
constexpr double kAdSeconds = 3;

// The grass behind the gym, between its east wall and the sea, where no one's day takes them: lines of spots
// up the shore, each victim brought before her with their back to her, facing on up the line, away from every
// earlier body.
constexpr Vec3 kFirstKill{33.5f, 0, 12};
constexpr Vec3 kNextKill{0, 0, 2.5f};
constexpr Vec3 kNextLine{1.8f, 0, 0};
constexpr int kKillsInALine = 8;
// Metres from her to the back of the one she kills.
constexpr float kBehindThem = 0.65f;
constexpr float kNearTheSpot = 0.6f;
constexpr const char* kKnifeSlot = "2";
constexpr double kHoldSeconds = 2;
constexpr double kKillSeconds = 8;

// What the hint line asks of her, by the words that it uses.
enum class Deed { kSitThroughClass, kUse, kGoThere, kGiveFlowers, kStandInHerWay };

struct Phrase {
  const char* words;
  Deed deed;
};
const Phrase kPhrasebook[] = {
    {"Sit through", Deed::kSitThroughClass},
    {"Read it", Deed::kUse},
    {"Give the flowers", Deed::kGiveFlowers},
    {"Go there too", Deed::kGoThere},
    {"Take the phone", Deed::kUse},
    {"Take the broom", Deed::kUse},
    {"Bar the gym door", Deed::kUse},
    {"Stand in Dav's way", Deed::kStandInHerWay},
    {"Push them", Deed::kUse},
};

struct Road {
  const char* name;
  // As the story panel names the chapter.
  const char* rival;
  // Sakura's chapter: the one whom the hint names to take the flowers.
  const char* flowersTo;
  // Pressed in turn in the ending, each as soon as it is offered.
  std::vector<const char*> choices;
  const char* ending;
  // On the end screen, and kept for the gallery.
  const char* title;
  const char* achievement;
};

const Road kRoads[] = {
    {"SakuraTrue", "Sakura", "Rina", {}, "SakuraEnding", "Cut Flowers", "SakuraCanonEndingACH"},
    {"SakuraOther",
     "Sakura",
     "Sakura",
     {},
     "SakuraAlternativeEnding",
     "The Long Way Home",
     "SakuraEndingACH"},
    {"DavKilled", "Dav", "", {"Kill"}, "DavEnding", "Lost and Found", "DavTEndingACH"},
    {"DavSpared", "Dav", "", {"Talk"}, "DavEnding", "A Head Start", "DavAEndingACH"},
    {"ArisuKilled",
     "Arisu",
     "",
     {"LeftReply", "RightReply", "Kill"},
     "ArisuEnding",
     "The Last Page",
     "ArisuEndingACH"},
    {"ArisuForgiven",
     "Arisu",
     "",
     {"RightReply", "LeftReply", "Talk"},
     "ArisuEnding",
     "A New Chapter",
     "ArisuAltEndingACH"},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += "'" + text + "' ";
  return all;
}

// A player who knows the controls and nothing of the story: she reads the screen and does as it says.
class Reader {
 public:
  explicit Reader(Driver& driver) : _driver(driver) {}

  void Click(const std::string& label) {
    _driver.Click(label);
    // Long enough for a panel to settle and for a scene that was asked for to be built.
    _driver.Wait(0.3);
  }

  // The display settings, the warning, and the story panel turned to the rival's chapter.
  void FromLaunchToChapter(const std::string& rival) {
    ASSERT_NO_FATAL_FAILURE(FromLaunchToPlay());
    Click("Story");
    for (int turns = 0; !_driver.Shows(rival) && turns < 5; ++turns) Click("NextChapter");
    ASSERT_TRUE(_driver.Shows(rival)) << "the story panel never names " << rival;
    Click("PLAY");
    ASSERT_NO_FATAL_FAILURE(ToTheCity());
  }

  void FromLaunchToFreeRoam() {
    ASSERT_NO_FATAL_FAILURE(FromLaunchToPlay());
    Click("Free Roam");
    ASSERT_NO_FATAL_FAILURE(ToTheCity());
  }

  // The morning city: the flowers if its hint asks for them, then the train.
  void ThroughTheCity() {
    if (_driver.Shows("Buy flowers from the shop")) {
      _driver.GoTo("Shop");
      ASSERT_TRUE(HoldUntil(
          "Interact", [&] { return _driver.Shows("Umikaze Corner Shop"); }, 2));
      Click("Flowers");
      Click("Close");
    }
    ASSERT_TRUE(_driver.Shows("Going to school"));
    _driver.GoTo("Train");
    ASSERT_TRUE(_driver.WaitForScene("School", 20));
    // A moment to look round on arrival.
    _driver.Wait(1);
  }

  // Hint by hint until the school gives way to another scene.
  void FollowTheHints(const Road& road) {
    for (int hints = 0; hints < kMostHints && _driver.SceneName() == "School"; ++hints) {
      const std::optional<std::string> hint = HintLine();
      ASSERT_TRUE(hint) << "no hint tells her what to do among " << Joined(_driver.Texts());
      const Object* target = ArrowTarget();
      ASSERT_TRUE(target) << "the arrow points at nothing for \"" << *hint << "\"";
      Do(DeedOf(*hint), *hint, *target, road);
      if (HasFatalFailure()) return;
      const bool movedOn =
          _driver.WaitUntil([&] { return _driver.SceneName() != "School" || HintLine() != hint; }, kPatience);
      ASSERT_TRUE(movedOn) << "\"" << *hint << "\" leads nowhere";
    }
    ASSERT_NE(_driver.SceneName(), "School") << "the hints went round in circles";
  }

 private:
  void FromLaunchToPlay() {
    ASSERT_EQ(_driver.SceneName(), "StartScreen");
    Click("Continue");
    Click("I understand");
    ASSERT_TRUE(_driver.WaitForScene("MainMenu"));
    Click("Play");
  }

  // Her uniform as it comes, and off to school by way of the city.
  void ToTheCity() {
    ASSERT_TRUE(_driver.WaitForScene("ChooseSchoolwears"));
    Click("To school");
    ASSERT_TRUE(_driver.WaitForScene("DEMO JAPAN"));
  }

  static bool HasFatalFailure() { return testing::Test::HasFatalFailure(); }

  bool HoldUntil(const std::string& action, const std::function<bool()>& done, double seconds) {
    _driver.Action(action, true);
    const bool happened = _driver.WaitUntil(done, seconds);
    _driver.Action(action, false);
    _driver.Frame();
    return happened;
  }

  // A text on screen that is this and no more, as a button's label is.
  bool ShowsExactly(const std::string& text) { return std::ranges::count(_driver.Texts(), text) > 0; }

  // The visible sentence that speaks in the words of the phrasebook; the labels of buttons are no hints.
  std::optional<std::string> HintLine() {
    if (_driver.SceneName() != "School") return std::nullopt;
    for (const std::string& text : _driver.Texts()) {
      if (!text.ends_with('.')) continue;
      for (const Phrase& phrase : kPhrasebook) {
        if (text.find(phrase.words) != std::string::npos) return text;
      }
    }
    return std::nullopt;
  }

  static Deed DeedOf(const std::string& hint) {
    for (const Phrase& phrase : kPhrasebook) {
      if (hint.find(phrase.words) != std::string::npos) return phrase.deed;
    }
    throw playtest::Error("no deed for " + hint);
  }

  // Of everything the arrow can be turned to, the one that it looks at now; none while it is hidden.
  const Object* ArrowTarget() {
    const auto& hint = _driver.The<game::ChapterArrowHint>();
    const Object& arrow = *hint._chapterArrow;
    if (!arrow.IsActive()) return nullptr;
    const float aims = std::cos(glm::radians(kArrowAims));
    for (const auto* targets : {&hint._chapter1Objects, &hint._chapter2Objects, &hint._chapter3Objects}) {
      for (const Ref<Object>& target : *targets) {
        if (!target || !target->IsActive()) continue;
        const Vec3 to = target->Position() - arrow.Position();
        if (glm::dot(glm::normalize(to), arrow.Forward()) > aims) return target.Get();
      }
    }
    return nullptr;
  }

  void GoToTarget(const Object& target, float metres = 0.6f) {
    if (const auto* student = target.Get<game::NpcMain>()) {
      _driver.GoTo(student->_name, metres);
    } else {
      _driver.GoTo(target.Position(), metres);
    }
  }

  void Do(Deed deed, const std::string& hint, const Object& target, const Road& road) {
    switch (deed) {
      case Deed::kSitThroughClass:
        return SitThroughClass(target);
      case Deed::kUse:
        GoToTarget(target);
        _driver.Hold("Interact", 0.5);
        return;
      case Deed::kGoThere:
        return GoToTarget(target);
      case Deed::kGiveFlowers:
        return GiveFlowers(hint, road.flowersTo);
      case Deed::kStandInHerWay:
        // She stays where the arrow has her until Dav comes round.
        return _driver.RunTo(target.Require<game::NpcMain>()._name, 0.8f);
    }
  }

  void SitThroughClass(const Object& desk) {
    GoToTarget(desk);
    const std::string before = game::DayCycle::CurrentTime;
    ASSERT_TRUE(HoldUntil(
        "Interact", [&] { return game::DayCycle::CurrentTime != before || _driver.SceneName() != "School"; },
        3));
    // She stands up to an ad, which holds the game still until it is closed.
    if (_driver.WaitUntil([&] { return !_driver.Ad().empty(); }, kAdSeconds)) _driver.CloseAd();
    // The desk lets her go a little after she stands.
    if (_driver.SceneName() == "School") _driver.Wait(3.5);
  }

  // The hint names who takes them; she talks to that one, and the third choice gives them.
  void GiveFlowers(const std::string& hint, const std::string& to) {
    ASSERT_NE(hint.find(to), std::string::npos) << "\"" << hint << "\" never names " << to;
    _driver.GoTo(to, kTalkingDistance);
    ASSERT_TRUE(_driver.Shows("Talk to " + to));
    ASSERT_TRUE(HoldUntil(
        "Interact", [&] { return ShowsExactly("Give the flowers"); }, 2))
        << to << " was not offered the flowers";
    // The choices open once the greeting has been said.
    _driver.Wait(kGreetingSeconds);
    // The third choice of the talk, where the panel shows it.
    _driver.TapKey("D");
  }

  Driver& _driver;
};

class RoadFromTheMenu : public testing::TestWithParam<Road> {
 protected:
  support::TempDir folder;
  Driver driver{{.dataDir = folder.Path()}};
  Reader player{driver};
};

TEST_P(RoadFromTheMenu, FollowingOnlyTheHintsReachesTheEnding) {
  const Road& road = GetParam();
  player.FromLaunchToChapter(road.rival);
  ASSERT_NO_FATAL_FAILURE(player.ThroughTheCity());
  ASSERT_NO_FATAL_FAILURE(player.FollowTheHints(road));
  ASSERT_TRUE(driver.WaitForScene(road.ending, 5)) << "the road led to " << driver.SceneName();

  endings::EndingWatch watch{driver};
  for (const char* choice : road.choices) {
    ASSERT_TRUE(watch.PlayUntilShown(choice, kWholeEnding)) << "never offered " << choice;
    driver.Click(choice);
  }
  ASSERT_TRUE(watch.PlayUntil([&] { return driver.Shows(road.title); }, kWholeEnding)) << "no end screen";
  EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetString(road.achievement, ""), road.achievement);
  driver.Click("MainMenu");
  EXPECT_TRUE(driver.WaitForScene("MainMenu"));
}

// Holds the button until it has done its work, as a player lets go once she sees it happen.
bool HoldUntil(Driver& driver, const std::string& action, const std::function<bool()>& done) {
  driver.Action(action, true);
  const bool happened = driver.WaitUntil(done, kHoldSeconds);
  driver.Action(action, false);
  driver.Frame();
  return happened;
}

// The students at school today who are not the senpai; the rivals of other chapters stay at home.
std::vector<game::NpcMain*> Classmates(Driver& driver) {
  std::vector<game::NpcMain*> students = driver.GetScene().FindAll<game::NpcMain>();
  std::erase_if(students, [](const game::NpcMain* student) {
    return student->Get<game::Senpai>() || !student->Owner().IsActive();
  });
  return students;
}

// On the first school visit after launch, every classmate killed by her own hand, the knife's, leaves her
// alone with the senpai, and the finale follows. Each one is brought before her behind the gym.
TEST(FinaleFromTheMenu, EveryClassmateKilledByHerHandBringsTheFinale) {
  support::TempDir folder;
  Driver driver{{.dataDir = folder.Path()}};
  Reader player{driver};
  ASSERT_NO_FATAL_FAILURE(player.FromLaunchToFreeRoam());
  ASSERT_NO_FATAL_FAILURE(player.ThroughTheCity());

  driver.GoTo("Knife", 0.3f);
  const auto& knife = driver.Find("Knife").Require<game::Weapon>();
  ASSERT_TRUE(HoldUntil(driver, "Y", [&] { return knife.isTake; }));
  const std::vector<game::NpcMain*> classmates = Classmates(driver);
  ASSERT_GT(classmates.size(), 2u);
  for (std::size_t killed = 0; killed < classmates.size(); ++killed) {
    ASSERT_EQ(driver.SceneName(), "School")
        << "the finale came with " << classmates.size() - killed << " classmates still alive";
    game::NpcMain& victim = *classmates[killed];
    const Vec3 standing = kFirstKill + kNextKill * static_cast<float>(killed % kKillsInALine) +
                          kNextLine * static_cast<float>(killed / kKillsInALine);
    // Walking up to the spot leaves her facing on up the line.
    driver.GoTo(standing - kNextKill / 2.0f, kNearTheSpot);
    driver.GoTo(standing, kNearTheSpot);
    const Object& her = driver.Player();
    driver.Place(victim._name, her.Position() + Flat(her.Forward()) * kBehindThem, her.Yaw());
    driver.TapKey(kKnifeSlot);
    ASSERT_TRUE(HoldUntil(driver, "Kill", [] { return game::ConfigGame::isKilling; }))
        << victim._name << ", after " << killed << " kills";
    ASSERT_TRUE(driver.WaitUntil([] { return !game::ConfigGame::isInteracting; }, kKillSeconds))
        << victim._name;
    ASSERT_TRUE(victim.IsDead()) << victim._name;
  }
  EXPECT_TRUE(driver.WaitForScene("KillThemAllFinal", 3));
  // The same kills earned her the outfit of the one who left only one classmate standing.
  EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetInt("KillAllStudents"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRivalsEnding, RoadFromTheMenu, testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
