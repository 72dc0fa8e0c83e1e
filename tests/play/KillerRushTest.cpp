/*
 * Plays the knock-out mode through the Driver, which clicks, runs and swings as a player would.
 * One match goes from the main menu to the score on each map; the other tests look at a student's
 * flight, at pausing and quitting, and at time running out. KnockSomeoneOut is the step they
 * share, and its result is a student who soon vanishes, so tests that go on using it hold it in a
 * Ref.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/KillerRush/Arenas.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/KillerRush/Timer.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using game::KillerRushManager;
using game::NpcKillerRush;
using playtest::Driver;
using playtest::Hands;

void StartMatch(Driver& game, const std::string& map) {
  game.Click(map);
  game.Click("StartMatch");
  // One frame lets the match begin, so that the count of students can be read straight after this
  // returns.
  game.Frame();
}

std::vector<NpcKillerRush*> Students(Driver& game) { return game.GetScene().FindAll<NpcKillerRush>(); }

// Chases whoever is nearest and swings, until that has knocked someone out. Returns the first to fall.
NpcKillerRush& KnockSomeoneOut(Driver& game) {
  const auto distance = [&](const NpcKillerRush* student) {
    return Distance(student->Owner().Position(), game.Player().Position());
  };
  // A target may move away during the swing, so the nearest is picked afresh for each attempt.
  // KillCount is static, and the loop relies on it standing at 0 when the match starts.
  for (int attempt = 0; attempt < 8; ++attempt) {
    game.RunTo(std::string{std::ranges::min(Students(game), {}, distance)->Owner().Name()}, 0.7f);
    game.Tap("Interact");
    if (game.WaitUntil([] { return KillerRushManager::KillCount > 0; }, 1.1)) break;
  }
  for (NpcKillerRush* student : Students(game)) {
    if (student->isDead) return *student;
  }
  // Thrown and not asserted, because this function has to return a student and has none to give.
  throw playtest::Error("every swing missed");
}

struct Match {
  std::size_t map;
  std::size_t cap;
  Hands hands;
};

class KillerRushMatch : public testing::TestWithParam<Match> {};

TEST_P(KillerRushMatch, IsPlayedFromTheMenuToTheScore) {
  const content::RushMap& map = content::kRushMaps[GetParam().map];
  Driver game{{.scene = "MainMenu", .hands = GetParam().hands}};
  game.Wait(1);
  game.Click("Killer Rush");
  ASSERT_TRUE(game.WaitForScene("KillerRush"));
  game.Wait(0.5);
  StartMatch(game, std::string{map.name});
  EXPECT_EQ(Students(game).size(), 5);
  KnockSomeoneOut(game);

  const auto& timer = game.The<game::Timer>();
  std::size_t most = 0;
  // Samples the match twice a second and stops with about a second to go, leaving the end to the
  // loop below, which goes frame by frame.
  while (timer.remainingTime > 1) {
    game.Wait(0.5);
    int walking = 0;
    for (const NpcKillerRush* student : Students(game)) {
      const Vec3 position = student->Owner().Position();
      ASSERT_TRUE(map.arena->area.Holds(position)) << student->Owner().Name();
      // Within a metre of the starting height, so nobody has dropped through the floor or climbed
      // out.
      ASSERT_NEAR(position.y, map.arena->playerStart.position.y, 1);
      walking += student->anim && student->anim->GetFloat("Move") > 0.3f;
    }
    most = std::max(most, Students(game).size());
    // At least half of those still standing must be walking. With 30 students and 1 knocked out,
    // 29 are left, so 15 walking pass (30 >= 29) and 14 do not (28). KillCount also includes
    // students who have already vanished, which makes the bound a little looser later on.
    ASSERT_GE(walking * 2, std::ssize(Students(game)) - KillerRushManager::KillCount);
  }
  EXPECT_EQ(most, GetParam().cap);
  EXPECT_EQ(timer.text->style.color, kRed);

  while (!KillerRushManager::isGameOver) {
    // Checked each frame up to the end, so the clock may not show anything but single seconds in
    // its last moments.
    ASSERT_TRUE(timer.text->Text().starts_with("00:0")) << timer.text->Text();
    game.Frame();
  }
  // The ad stands between the end of the match and the score, so it is closed before the score is
  // waited for.
  game.CloseAd();
  ASSERT_TRUE(game.WaitForText("K.O. Count: " + std::to_string(KillerRushManager::KillCount)));
  EXPECT_TRUE(Students(game).empty());
  game.Wait(0.5);
  game.Click("Main Menu");
  EXPECT_TRUE(game.WaitForScene("MainMenu"));
}

// The values are the map's index, the largest crowd expected there, and the hands that play it.
// Giving each map its own hands covers three maps and three ways of playing in three matches.
INSTANTIATE_TEST_SUITE_P(EachMap, KillerRushMatch,
                         testing::Values(Match{0, 30, Hands::kKeyboardAndMouse}, Match{1, 40, Hands::kController},
                                         Match{2, 60, Hands::kTouch}));

TEST(KillerRush, AStudentFliesAFewMetresInOnePieceAndVanishesInAPuff) {
  Driver game{{.scene = "KillerRush"}};
  StartMatch(game, "Entrance");
  const Ref<NpcKillerRush> student = KnockSomeoneOut(game);
  EXPECT_TRUE(student->TextEffectClone);

  // The student is still there 4.5 s after the knock-out was seen and has to be gone within
  // another 0.8.
  game.Wait(4.5);
  const Vec3 hips = student->hips->Position();
  // The flight is measured over the ground from the student's own object to the hips of the
  // ragdoll.
  EXPECT_GT(Distance(Flat(hips), Flat(student->Owner().Position())), 2);
  EXPECT_LT(Distance(Flat(hips), Flat(student->Owner().Position())), 8);
  // A limb farther than 1.1 m from the hips would mean that the body had come apart.
  for (const auto& limb : student->Require<Ragdoll>().Limbs()) EXPECT_LT(Distance(limb->Owner().Position(), hips), 1.1f);

  ASSERT_TRUE(game.WaitUntil([&] { return !student; }, 0.8));
  EXPECT_NE(game.GetScene().FindNamed("RemovalPuff"), nullptr);
}

TEST(KillerRush, PausingStopsTheMatchAndQuittingMidFlightLeavesNothingBehind) {
  Driver game{{.scene = "KillerRush"}};
  game.Click("StartMatch");
  const Ref<NpcKillerRush> student = KnockSomeoneOut(game);
  EXPECT_TRUE(game.Use<Application>().cursorLocked);

  game.TapKey("Escape");
  const float timeLeft = game.The<game::Timer>().remainingTime;
  const std::size_t crowd = Students(game).size();
  // Longer than a knocked-out student lasts in a running match, so one that is still there shows
  // that the flight is paused along with the clock.
  game.Wait(7);
  EXPECT_FALSE(game.Use<Application>().cursorLocked);
  EXPECT_EQ(game.The<game::Timer>().remainingTime, timeLeft);
  EXPECT_EQ(Students(game).size(), crowd);
  EXPECT_TRUE(student);

  // Paused with the keyboard and resumed with the controller: either one works on the same pause.
  game.TapPad("start");
  game.Wait(0.2);
  EXPECT_LT(game.The<game::Timer>().remainingTime, timeLeft);
  EXPECT_TRUE(game.Use<Application>().cursorLocked);

  // Quits while the student is still in flight, so the removal and its puff are still to come when
  // the scene changes. Neither may turn up in the main menu.
  game.TapKey("Escape");
  game.Wait(0.5);
  game.Click("Main Menu");
  ASSERT_TRUE(game.WaitForScene("MainMenu"));
  EXPECT_EQ(game.GetScene().FindNamed("RemovalPuff"), nullptr);
}

TEST(KillerRush, TimeRunningOutJustAsAStudentVanishesStillEndsTheMatch) {
  Driver game{{.scene = "KillerRush"}};
  game.Click("StartMatch");
  const Ref<NpcKillerRush> student = KnockSomeoneOut(game);
  ASSERT_TRUE(game.WaitUntil([&] { return !student; }, 6));
  // Called as soon as the student is seen to be gone, so the end of the match has to clear the
  // crowd without stumbling over the one just removed.
  game.The<KillerRushManager>().GameOver();
  game.Frame();
  EXPECT_TRUE(Students(game).empty());
}

}  // namespace
