// Killer Rush played through by the player's own hands: the map choice, a match on each map with the pan,
// the crowd that wanders and tops itself up, pausing, quitting, and the count at the end.
#include "content/scenes/KillerRush/KillerRush.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/scenes/KillerRush/Arenas.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/ui/Announcement.h"
#include "engine/ui/Label.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/KillerRush/PlayerKillerRush.h"
#include "game/KillerRush/Timer.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PkyController.h"
#include "playtest/Driver.h"
#include "playtest/State.h"
#include "support/Hands.h"

namespace {

using namespace engine;
using game::KillerRushManager;
using game::NpcKillerRush;
using playtest::Driver;
using playtest::Hands;

constexpr const char* kScene = "KillerRush";
constexpr float kMatchSeconds = 75;
// Seconds between a knock-out and the student's removal.
constexpr double kLyingSeconds = 5.2;
// A little more than a frame, to see past the frame in which something is due.
constexpr double kMoment = 0.05;

struct MapRules {
  const char* name;
  std::size_t cap;
  double secondsBetweenSpawns;
};
constexpr MapRules kRooftop{"Rooftop", 30, 2}, kGym{"Gym", 40, 2}, kEntrance{"Entrance", 60, 1};

const content::RushMap& MapNamed(std::string_view name) {
  return *std::ranges::find(content::kRushMaps, name, &content::RushMap::name);
}

// One run of the scene, with what the cases look at.
class Rush {
 public:
  explicit Rush(Hands hands = Hands::kKeyboardAndMouse) : driver({.scene = kScene, .hands = hands}) {
    driver.Frame();
  }

  KillerRushManager& Match() { return driver.The<KillerRushManager>(); }
  game::Timer& Clock() { return Match().Require<game::Timer>(); }

  void Start(std::string_view map) {
    driver.Click(std::string{map});
    driver.Click("StartMatch");
    driver.Frame();
  }

  std::vector<NpcKillerRush*> Students() { return driver.GetScene().FindAll<NpcKillerRush>(); }
  std::size_t Tagged() { return driver.GetScene().FindAllWithTag(game::tag::kStudent).size(); }
  std::vector<NpcKillerRush*> Standing() {
    std::vector<NpcKillerRush*> standing = Students();
    std::erase_if(standing, [](const NpcKillerRush* student) { return student->isDead; });
    return standing;
  }
  NpcKillerRush& NearestStanding() {
    const Vec3 her = driver.Player().Position();
    const auto standing = Standing();
    if (standing.empty()) throw playtest::Error("no one is standing");
    return **std::ranges::min_element(standing, {}, [&](const NpcKillerRush* student) {
      return Distance(student->Owner().Position(), her);
    });
  }

  // Runs up to the nearest student and swings, until the count has risen or the tries run out.
  void KnockOutSomeone() {
    const int before = KillerRushManager::KillCount;
    for (int tries = 0; tries < 8 && KillerRushManager::KillCount == before; ++tries) {
      driver.GoTo(NearestStanding().Owner().Name(), 0.9f);
      driver.Tap("Interact");
      driver.Wait(1.1);
    }
    ASSERT_GT(KillerRushManager::KillCount, before);
  }

  // Every removal effect that is spawned from now on counts, also those of students yet to come.
  int& CountRemovals() {
    for (NpcKillerRush* student : Students()) CountRemovalOf(*student);
    Template& next = Match().NpcKillerRush;
    next = [this, inner = next](Scene& scene) -> Object& {
      Object& made = inner(scene);
      CountRemovalOf(made.Require<NpcKillerRush>());
      return made;
    };
    return removals;
  }

  Driver driver;
  int removals = 0;

 private:
  void CountRemovalOf(NpcKillerRush& student) {
    student.DestroyEffect = [this, inner = student.DestroyEffect](Scene& scene) -> Object& {
      ++removals;
      return inner(scene);
    };
  }
};

// The wandering is stopped, so that where they stand is the case's own.
void Stand(NpcKillerRush& student, const Vec3& at) {
  student.agent->speed = 0;
  student.Owner().SetPosition(at);
}

struct MatchCase {
  MapRules map;
  Hands hands;
};

class RushMatchByHand : public testing::TestWithParam<MatchCase> {};

// From the choice of a map to the count, knocking out a few on the way. The crowd stays on its own map,
// keeps moving, and never grows past the map's cap.
TEST_P(RushMatchByHand, IsPlayedFromTheMapChoiceToTheCount) {
  const MatchCase& c = GetParam();
  Rush rush{c.hands};
  const content::Area area = MapNamed(c.map.name).arena->area;
  const float floor = MapNamed(c.map.name).podium.position.y;
  EXPECT_TRUE(rush.driver.Shows("Pick a map"));
  EXPECT_EQ(rush.driver.GetScene().FindWithTag(game::tag::kPlayer), nullptr);

  rush.Start(c.map.name);
  EXPECT_FALSE(rush.driver.Shows("Pick a map"));
  EXPECT_EQ(rush.Students().size(), 5u);
  EXPECT_EQ(KillerRushManager::secondsToSpawnEnemy, c.map.secondsBetweenSpawns);
  EXPECT_LT(Distance(rush.driver.Player().Position(), MapNamed(c.map.name).arena->playerStart.position),
            0.1f);
  EXPECT_TRUE(rush.driver.Shows("01:1"));

  for (int round = 0; round < 2; ++round) rush.KnockOutSomeone();
  EXPECT_TRUE(rush.driver.Shows(std::to_string(KillerRushManager::KillCount)));

  // Where each standing student was a second ago.
  std::map<std::string, Vec3> before;
  std::size_t most = 0;
  int moved = 0, stayed = 0;
  while (!rush.driver.Shows("K.O. Count: ") && rush.Clock().remainingTime > 0) {
    for (NpcKillerRush* student : rush.Standing()) {
      const Vec3 at = student->Owner().Position();
      EXPECT_TRUE(area.Grown(0.5f).Holds(at)) << student->Owner().Name() << " at " << at.x << ", " << at.z;
      EXPECT_NEAR(at.y, floor, 0.5f) << student->Owner().Name();
      const std::string& name = student->Owner().Name();
      if (before.contains(name)) (Distance(before[name], at) > 0.3f ? moved : stayed) += 1;
      before[name] = at;
    }
    most = std::max(most, rush.Tagged());
    rush.driver.Wait(1);
  }
  EXPECT_LE(most, c.map.cap);
  EXPECT_GT(moved, 4 * stayed);

  // The end of the match shows the count, and an ad comes up once it has been read.
  ASSERT_TRUE(rush.driver.WaitForText("K.O. Count: ", 5));
  rush.driver.CloseAd();
  const int count = KillerRushManager::KillCount;
  EXPECT_GE(count, 2);
  EXPECT_TRUE(rush.driver.Shows("K.O. Count: " + std::to_string(count)));
  EXPECT_TRUE(rush.Students().empty());
  EXPECT_FALSE(rush.driver.Player().Require<game::PkyController>().IsEnabled());
  EXPECT_FALSE(rush.driver.Use<Application>().cursorLocked);
  EXPECT_TRUE(rush.driver.Player().Require<Animator>().GetBool("PanWin"));
  EXPECT_FALSE(rush.driver.Shows("Swing the pan"));

  // The key swings no more, and the pan's button has gone with the rest of the match; the menu button leaves.
  if (c.hands != Hands::kTouch) rush.driver.Tap("Interact");
  EXPECT_FALSE(rush.driver.Player().Require<game::PlayerKillerRush>().Attacking);
  rush.driver.Click("Main menu");
  ASSERT_TRUE(rush.driver.WaitForScene("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(EachMap, RushMatchByHand,
                         testing::Values(MatchCase{kRooftop, Hands::kKeyboardAndMouse},
                                         MatchCase{kGym, Hands::kController},
                                         MatchCase{kEntrance, Hands::kKeyboardAndMouse},
                                         MatchCase{kGym, Hands::kTouch}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                           std::string name = info.param.map.name;
                           for (const char* letter = support::NameOf(info.param.hands); *letter; ++letter) {
                             if (std::isalpha(*letter)) name += *letter;
                           }
                           return name;
                         });

TEST(KillerRushMaps, TheChosenMapIsLitAndAnUnchosenMapIsTheRooftop) {
  {
    Rush rush;
    const auto colours = [&] {
      std::vector<Color> seen;
      for (const Ref<Label>& label : rush.Match().mapsButton) seen.push_back(label->style.color);
      return seen;
    };
    const auto lit = [&] {
      std::vector<bool> seen;
      for (const char* tile : {"RooftopMap", "GymMap", "EntranceMap"}) {
        seen.push_back(rush.driver.Find(tile).Child(1).Child(0).IsActive());
      }
      return seen;
    };
    const Color chosen = rush.Match().chosenMapColor, plain = rush.Match().mapColor;
    ASSERT_NE(chosen, plain);
    EXPECT_EQ(colours(), (std::vector<Color>{chosen, plain, plain}));
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    rush.driver.Click("Entrance");
    EXPECT_EQ(colours(), (std::vector<Color>{plain, plain, chosen}));
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    rush.driver.Click("Gym");
    EXPECT_EQ(colours(), (std::vector<Color>{plain, chosen, plain}));
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false}));
    rush.Match().SelectMap("Pool");
    EXPECT_EQ(colours(), (std::vector<Color>{plain, plain, plain}));
    // A map that is none of ours has no arena: the button waits for one that is.
    rush.driver.Click("StartMatch");
    rush.driver.Frame();
    EXPECT_FALSE(rush.Match().Require<game::Timer>().IsEnabled()) << "a match began on no map";
    EXPECT_TRUE(rush.Match().selectMap->IsActive());
  }

  Rush fresh;
  fresh.driver.Click("StartMatch");
  fresh.driver.Frame();
  EXPECT_EQ(KillerRushManager::LevelScene, "Rooftop");
  EXPECT_EQ(KillerRushManager::secondsToSpawnEnemy, 2);
  EXPECT_TRUE(content::plan::kRooftop.Holds(fresh.driver.Player().Position()));
}

// Five at once, then one each interval while fewer than the cap are tagged, the knocked-out among them.
TEST(KillerRushCrowd, StudentsComeEachIntervalUpToTheCap) {
  Rush rush;
  rush.Start("Entrance");
  rush.driver.Wait(1 - 2 * kMoment);
  EXPECT_EQ(rush.Tagged(), 5u);
  rush.driver.Wait(2 * kMoment);
  EXPECT_EQ(rush.Tagged(), 6u);
  rush.driver.Wait(3);
  EXPECT_EQ(rush.Tagged(), 9u);

  ASSERT_TRUE(rush.driver.WaitUntil([&] { return rush.Tagged() == kEntrance.cap; }, 60));
  const Ref<Object> lying = rush.Students().front()->Owner();
  lying->Require<NpcKillerRush>().KillNpc();
  rush.driver.Wait(kLyingSeconds - 0.3);
  EXPECT_EQ(rush.Tagged(), kEntrance.cap);
  rush.driver.Wait(0.3 + kMoment);
  EXPECT_FALSE(lying);
  ASSERT_TRUE(rush.driver.WaitUntil([&] { return rush.Tagged() == kEntrance.cap; }, 1.1));
  rush.driver.Wait(3);
  EXPECT_EQ(rush.Tagged(), kEntrance.cap);
}

// Everyone in reach as the pan comes down is knocked out once, thrown a few metres away from her in one
// piece, and vanishes in a puff 5.2 s later.
TEST(KillerRushSwing, KnocksOutEveryoneInReachOnceAndThrowsThemAway) {
  Rush rush;
  rush.Start("Gym");
  int& removals = rush.CountRemovals();
  Object& her = rush.driver.Player();
  const Vec3 ahead = her.Forward();
  std::vector<NpcKillerRush*> crowd = rush.Students();
  NpcKillerRush& left = *crowd[0];
  NpcKillerRush& right = *crowd[1];
  Stand(left, her.Position() + ahead * 0.8f - her.Right() * 0.4f);
  Stand(right, her.Position() + ahead * 0.8f + her.Right() * 0.4f);
  for (std::size_t index = 2; index < crowd.size(); ++index) {
    Stand(*crowd[index], her.Position() - ahead * 2.5f + her.Right() * (static_cast<float>(index) - 3));
  }
  rush.driver.Frame();

  struct Pinned {
    Ref<Object> limb;
    Ref<Object> above;
    float length;
  };
  std::vector<Pinned> joints;
  for (NpcKillerRush* student : {&left, &right}) {
    for (CharacterJoint* joint : student->Owner().GetAllInChildren<CharacterJoint>()) {
      Object& above = joint->connectedBody->Owner();
      joints.push_back({joint->Owner(), above, Distance(joint->Owner().Position(), above.Position())});
    }
  }
  const Vec3 leftFrom = left.hips->Position(), rightFrom = right.hips->Position();
  float highest = 0, worstStretch = 0;
  bool flying = false;
  const auto watchFlight = [&] {
    if (!flying) return;
    highest = std::max({highest, left.hips->Position().y, right.hips->Position().y});
    for (const Pinned& joint : joints) {
      const float stretch = Distance(joint.limb->Position(), joint.above->Position()) - joint.length;
      worstStretch = std::max(worstStretch, std::abs(stretch));
    }
  };
  const double pressed = rush.driver.Now();
  const auto until = [&](double seconds) {
    while (rush.driver.Now() - pressed < seconds) {
      rush.driver.Frame();
      watchFlight();
    }
  };

  const auto& pan = her.Require<game::PlayerKillerRush>();
  const auto& reach = pan.BoxTrigger->Require<BoxCollider>();
  const auto& counter = rush.Match().killCountText->Owner().Require<Animator>();
  rush.driver.Tap("Interact");
  EXPECT_TRUE(her.Require<Animator>().GetBool("PanAttack"));
  until(0.3);
  EXPECT_FALSE(reach.IsEnabled());
  EXPECT_EQ(KillerRushManager::KillCount, 0);
  until(0.42);
  EXPECT_TRUE(reach.IsEnabled());
  EXPECT_EQ(KillerRushManager::KillCount, 2);
  EXPECT_TRUE(left.isDead && right.isDead);
  flying = true;
  EXPECT_TRUE(counter.GetBool("Anim"));
  EXPECT_FALSE(left.Owner().Require<CapsuleCollider>().IsEnabled());
  EXPECT_FALSE(left.agent->IsEnabled());

  // A second press within the swing changes nothing.
  rush.driver.Tap("Interact");
  until(0.9);
  EXPECT_FALSE(reach.IsEnabled());
  EXPECT_FALSE(counter.GetBool("Anim"));
  until(1.1);
  EXPECT_FALSE(pan.Attacking);
  EXPECT_FALSE(her.Require<Animator>().GetBool("PanAttack"));

  until(3);
  flying = false;
  EXPECT_GT(highest, leftFrom.y + 0.5f);
  EXPECT_LT(worstStretch, 0.05f);
  for (const auto& [student, from] : {std::pair{&left, leftFrom}, std::pair{&right, rightFrom}}) {
    Vec3 flight = student->hips->Position() - from;
    flight.y = 0;
    EXPECT_GT(glm::length(flight), 1.5f) << student->Owner().Name();
    EXPECT_LT(glm::length(flight), 8.f) << student->Owner().Name();
    EXPECT_GT(glm::dot(Normalized(flight), ahead), 0.5f) << student->Owner().Name();
  }
  EXPECT_EQ(KillerRushManager::KillCount, 2);
  EXPECT_FALSE(crowd[2]->isDead);

  until(kLyingSeconds + 0.2);
  EXPECT_EQ(removals, 0);
  until(kLyingSeconds + 0.5);
  EXPECT_EQ(removals, 2);
  EXPECT_EQ(rush.Students().size(), crowd.size() + 2 - 2);
}

struct PauseCase {
  Hands hands;
  // The key or button that pauses and resumes, or empty for the buttons on the screen.
  std::string key;
};

class RushPauseByHand : public testing::TestWithParam<PauseCase> {};

// Game time stands still while paused: the clock, the crowd, a student who lies knocked out and the swing.
TEST_P(RushPauseByHand, HoldsTheMatchAndFreesTheCursor) {
  const PauseCase& c = GetParam();
  Rush rush{c.hands};
  rush.Start("Rooftop");
  const Ref<Object> lying = rush.Students().front()->Owner();
  lying->Require<NpcKillerRush>().KillNpc();
  rush.driver.Wait(1);
  const auto pause = [&](bool paused) {
    if (c.hands == Hands::kController) {
      rush.driver.TapPad(c.key);
    } else if (!c.key.empty()) {
      rush.driver.TapKey(c.key);
    } else {
      rush.driver.Click(paused ? "Escape" : "Resume");
    }
  };

  const auto& pan = rush.driver.Player().Require<game::PlayerKillerRush>();
  const auto& reach = pan.BoxTrigger->Require<BoxCollider>();
  rush.driver.Tap("Interact");
  pause(true);
  EXPECT_TRUE(rush.driver.Shows("Paused"));
  EXPECT_EQ(game::ConfigGame::GlobalTimeScale, 0);
  EXPECT_FALSE(rush.driver.Use<Application>().cursorLocked);
  const bool phone = c.hands == Hands::kTouch;
  EXPECT_EQ(rush.Match().MobileObject->IsActive(), false);
  const std::string clock = rush.Clock().text->Text();
  std::vector<Vec3> places;
  for (NpcKillerRush* student : rush.Students()) places.push_back(student->Owner().Position());
  // Those still on their feet hold their steps too, mid-stride.
  const std::vector<NpcKillerRush*> standing = rush.Standing();
  std::vector<Quat> strides;
  for (const NpcKillerRush* student : standing) strides.push_back(student->hips->LocalRotation());
  rush.driver.Wait(8);
  for (std::size_t index = 0; index < standing.size(); ++index) {
    EXPECT_GT(std::abs(glm::dot(standing[index]->hips->LocalRotation(), strides[index])), 0.99999f)
        << standing[index]->Owner().Name() << " walks on while the match is paused";
  }
  EXPECT_EQ(rush.Clock().text->Text(), clock);
  EXPECT_TRUE(lying);
  EXPECT_TRUE(pan.Attacking);
  EXPECT_FALSE(reach.IsEnabled());
  EXPECT_EQ(rush.Students().size(), places.size());
  for (std::size_t index = 0; index < places.size(); ++index) {
    EXPECT_LT(Distance(rush.Students()[index]->Owner().Position(), places[index]), 0.01f);
  }

  pause(false);
  EXPECT_FALSE(rush.driver.Shows("Paused"));
  EXPECT_EQ(game::ConfigGame::GlobalTimeScale, 1);
  EXPECT_EQ(rush.driver.Use<Application>().cursorLocked, !phone);
  EXPECT_EQ(rush.Match().MobileObject->IsActive(), phone);
  rush.driver.Wait(1);
  EXPECT_NE(rush.Clock().text->Text(), clock);
  EXPECT_FALSE(pan.Attacking);
  ASSERT_TRUE(rush.driver.WaitUntil([&] { return !lying; }, kLyingSeconds - 1 + kMoment));
}

INSTANTIATE_TEST_SUITE_P(Devices, RushPauseByHand,
                         testing::Values(PauseCase{Hands::kKeyboardAndMouse, "Escape"},
                                         PauseCase{Hands::kController, "start"},
                                         PauseCase{Hands::kTouch, ""}),
                         [](const testing::TestParamInfo<PauseCase>& info) {
                           return info.param.key.empty() ? std::string{"Touch"} : info.param.key;
                         });

// Leaving from the pause panel mid-match: game time runs again for the menu, and the students who go with the
// scene leave no puffs in it.
TEST(KillerRushQuit, TheMenuButtonLeavesMidMatchWithNothingLeftBehind) {
  Rush rush;
  rush.Start("Entrance");
  int& removals = rush.CountRemovals();
  rush.Students().front()->KillNpc();
  rush.driver.Wait(2);
  rush.driver.TapKey("Escape");
  rush.driver.Click("Main menu");
  EXPECT_EQ(game::ConfigGame::GlobalTimeScale, 1);
  ASSERT_TRUE(rush.driver.WaitForScene("MainMenu"));
  rush.driver.Wait(0.5);
  EXPECT_EQ(removals, 0);
  EXPECT_EQ(rush.driver.Use<Time>().scale, 1);
}

// The end of time takes every student with it, standing or lying, each in one puff, and counts none of
// the standing; one who has just gone is passed over.
TEST(KillerRushGameOver, ClearsTheMapOfThoseStillThereAndShowsTheCount) {
  Rush rush;
  rush.Start("Gym");
  int& removals = rush.CountRemovals();
  std::vector<NpcKillerRush*> crowd = rush.Students();
  crowd[0]->KillNpc();
  rush.driver.Wait(0.5);
  crowd[1]->Owner().Destroy();
  rush.driver.Frame();
  ASSERT_EQ(removals, 1);
  rush.Match().GameOver();
  rush.driver.Frame();
  EXPECT_EQ(removals, static_cast<int>(crowd.size()));
  EXPECT_TRUE(rush.Students().empty());
  EXPECT_EQ(KillerRushManager::KillCount, 1);
  EXPECT_TRUE(KillerRushManager::isGameOver);

  // No one comes after the end, and the clock, still going, ends nothing twice. The ad that the end asks
  // for keeps off the dark before the count, and off the count until it has been read.
  rush.driver.Wait(2 - kMoment);
  EXPECT_FALSE(rush.Match().GameOverScreen->IsActive());
  EXPECT_FALSE(rush.driver.Shows("K.O. Count: "));
  rush.driver.Wait(1 + 2 * kMoment);
  EXPECT_TRUE(rush.driver.Shows("K.O. Count: 1"));
  EXPECT_TRUE(rush.Match().GameOverScreen->IsActive());
  const auto adUp = [&] { return !playtest::StateOf(rush.driver)["ad"].is_null(); };
  EXPECT_FALSE(adUp()) << "an ad came up over the dark before the count";
  rush.driver.Wait(Announcement::kReadSeconds - 2 * kMoment);
  EXPECT_FALSE(adUp()) << "an ad came up over the count before it could be read";
  ASSERT_TRUE(rush.driver.WaitUntil(adUp, 4 * kMoment));
  rush.driver.CloseAd();
  rush.driver.Wait(5);
  EXPECT_TRUE(rush.driver.Shows("K.O. Count: 1")) << "the count went with the ad";
  EXPECT_TRUE(rush.Students().empty());
  EXPECT_EQ(removals, static_cast<int>(crowd.size()));
}

// The clock of a whole match as the player reads it.
TEST(KillerRushClock, CountsDownTurnsRedAndStopsAtNothing) {
  Rush rush;
  EXPECT_FALSE(rush.Clock().IsEnabled());
  EXPECT_EQ(rush.Clock().remainingTime, kMatchSeconds);
  rush.Start("Rooftop");
  rush.driver.Wait(1);
  EXPECT_EQ(rush.Clock().text->Text(), "01:13");
  EXPECT_NE(rush.Clock().text->style.color, (Color{1, 0, 0, 1}));
  ASSERT_TRUE(rush.driver.WaitUntil([&] { return rush.Clock().remainingTime < 11; }, 70));
  rush.driver.Frame();
  EXPECT_EQ(rush.Clock().text->Text(), "00:10");
  EXPECT_EQ(rush.Clock().text->style.color, (Color{1, 0, 0, 1}));
  ASSERT_TRUE(rush.driver.WaitUntil([&] { return KillerRushManager::isGameOver; }, 12));
  EXPECT_EQ(rush.Clock().text->Text(), "00:00");
  for (int frame = 0; frame < 30; ++frame) {
    rush.driver.Frame();
    EXPECT_EQ(rush.Clock().text->Text(), "00:00");
  }
  EXPECT_TRUE(rush.driver.WaitForText("K.O. Count: 0", 3.5));
  rush.driver.CloseAd();
}

// The count at the end of a match reads in the player's language, and fits on the smallest screen.
struct CountLine {
  const char* locale;
  const char* count;
};
constexpr CountLine kCountLines[] = {{"en", "K.O. Count: 0"},      {"de", "K.O.-Anzahl: 0"},
                                     {"fr", "Nombre de K.O. : 0"}, {"es", "Total de K.O.: 0"},
                                     {"it", "K.O. totali: 0"},     {"pt-BR", "Total de nocautes: 0"}};

class RushCount : public testing::TestWithParam<CountLine> {};

TEST_P(RushCount, ReadsInTheLanguageOfTheGame) {
  Driver driver({.scene = kScene, .locale = GetParam().locale, .width = 960, .height = 540});
  driver.Click("StartMatch");
  driver.The<game::Timer>().remainingTime = kMoment;
  ASSERT_TRUE(driver.WaitForText(GetParam().count, 5));
  driver.CloseAd();
  EXPECT_TRUE(driver.Shows(GetParam().count));
  EXPECT_THAT(driver.Overflow(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, RushCount, testing::ValuesIn(kCountLines), [](const auto& info) {
  std::string name = info.param.locale;
  std::erase(name, '-');
  return name;
});

}  // namespace
