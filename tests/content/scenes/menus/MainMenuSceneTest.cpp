// The main menu's town keeps drifting past for as long as the player stays, with never a gap in view; the
// loading scene's bar fills as the school is really built.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/scenes/menus/Neighbourhood.h"
#include "engine/ui/Slider.h"
#include "game/Tags.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;

// The stretch of street that the menu's cameras look at, in metres along x.
constexpr float kSeenWest = -90;
constexpr float kSeenEast = 7;
// Two streets step apart by rounding as they go, by a few millimetres over a street's life.
constexpr float kSeam = 0.05f;

TEST(MainMenuScene, TheStreetsDriftByWithNeverAGapInView) {
  playtest::Driver driver({.scene = "MainMenu"});
  std::set<std::uint64_t> laid;
  for (int second = 0; second < 260; ++second) {
    std::vector<std::pair<float, float>> spans;
    for (const Ref<Object>& street : driver.GetScene().FindAllWithTag(game::tag::kNeighborhood)) {
      spans.emplace_back(street->Position().x - content::town::kStreetLength, street->Position().x);
      laid.insert(street->Serial());
    }
    ASSERT_TRUE(spans.size() == 1 || spans.size() == 2) << spans.size() << " streets at " << second << " s";
    std::ranges::sort(spans);
    const bool joined = spans.size() == 1 || std::abs(spans[0].second - spans[1].first) < kSeam;
    EXPECT_TRUE(joined) << second;
    EXPECT_LE(spans.front().first, kSeenWest) << second;
    EXPECT_GE(spans.back().second, kSeenEast) << second;
    driver.Wait(1);
  }
  // A street goes by in a hundred seconds, so more than two have been laid after the first two.
  EXPECT_GE(laid.size(), 4);
}

TEST(LoadingScene, ItsBarFillsAsTheSchoolIsBuiltAndThenTheSchoolOpens) {
  playtest::Driver driver({.scene = "LoadingScene"});
  std::vector<float> bar;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        if (driver.SceneName() != "LoadingScene") return true;
        bar.push_back(driver.Find("Meter").Require<Slider>().Value());
        return false;
      },
      30));
  EXPECT_EQ(driver.SceneName(), "School");
  // The school takes several frames to build: the bar shows steps between empty and full, and never goes
  // back.
  EXPECT_TRUE(std::ranges::is_sorted(bar));
  EXPECT_LT(bar.front(), 0.5f);
  // Seen between frames; the full bar is drawn in the frame that switches.
  EXPECT_GE(bar.back(), 0.9f);
  EXPECT_GE(std::set<float>(bar.begin(), bar.end()).size(), 3);
}

}  // namespace
