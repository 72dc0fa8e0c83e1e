// Sitting through a class at her desk: when the black screen lifts, she is already up and standing where she
// got up, never seen sitting in the air behind her chair while she eases out of the pose.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/frame/DayCycle.h"
#include "game/frame/PlayerDesk.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using playtest::Driver;

// Metres above her feet: her hips are higher than this only when she stands.
constexpr float kStandingHips = 0.75f;
// Game seconds that a class may take at most, black screen and all.
constexpr double kClassAtMost = 6;

TEST(Desk, SheIsSeenAgainStandingAfterEachClass) {
  Driver driver({.scene = "School"});
  const Object& black = *driver.Find("Desk").Require<game::PlayerDesk>()._blackScreen;
  const Object& hips = *driver.Player().FindBelow("Hips");
  for (std::string_view after : {game::phase::kLunchTime, game::phase::kAfterSchool}) {
    SCOPED_TRACE(std::string{after});
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(black.IsActive());
    ASSERT_TRUE(driver.WaitUntil([&] { return !black.IsActive(); }, kClassAtMost));
    EXPECT_TRUE(game::DayCycle::Is(after));
    EXPECT_GT(hips.Position().y - driver.Player().Position().y, kStandingHips) << "seen sitting in the air";
    EXPECT_NE(driver.Player().Require<Animator>().CurrentClip(), "Sit");
    driver.CloseAd();
    driver.Wait(4);
  }
}

}  // namespace
