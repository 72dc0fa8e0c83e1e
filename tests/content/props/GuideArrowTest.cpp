// The arrow over her head, seen as the player sees it while turning the view all the way round, low, level
// and high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/MainMenu.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using game::MainMenu;

// Degrees between the drawn arrow and the line of sight to it, below which its length no longer shows and it
// reads as a ball.
constexpr float kLeastSightAngle = 45;
// Degrees by which the drawn arrow may stray from the heading that the game gave it.
constexpr float kHeadingSlack = 1;
// A whole turn of the view, in ten-degree steps, at each height.
constexpr int kTurnFrames = 36;
constexpr float kTurnPixels = 2250.0f / kTurnFrames;
constexpr float kTiltPixels[] = {150, -150, -150};

struct Pointer {
  const char* what;
  const char* scene;
  int chapter;
  const char* arrow;
};

void PrintTo(const Pointer& pointer, std::ostream* out) { *out << pointer.what; }

class GuideArrow : public testing::TestWithParam<Pointer> {
 protected:
  ~GuideArrow() override {
    MainMenu::HintsEnable = false;
    MainMenu::Chapter = 0;
  }
};

TEST_P(GuideArrow, ReadsAsAnArrowFromEverySide) {
  playtest::Driver driver{{.scene = GetParam().scene, .chapter = GetParam().chapter}};
  MainMenu::HintsEnable = true;
  driver.Wait(1);
  const Object& arrow = *driver.GetScene().FindNamed(GetParam().arrow);
  ASSERT_TRUE(arrow.IsActive());
  const Object& drawn = arrow.GetInChildren<MeshRenderer>()->Owner();
  const Object& lens = Camera::Main(driver.GetScene())->Owner();

  float leastAngle = 90;
  float worstStray = 0;
  for (const float tilt : kTiltPixels) {
    driver.MoveMouse({0, tilt});
    for (int frame = 0; frame < kTurnFrames; ++frame) {
      driver.MoveMouse({kTurnPixels, 0});
      driver.Frame();
      const float angle = AngleBetween(drawn.Forward(), drawn.Position() - lens.Position());
      leastAngle = std::min({leastAngle, angle, 180 - angle});
      worstStray = std::max(worstStray, std::abs(DeltaAngle(arrow.Yaw(), drawn.Yaw())));
    }
  }
  EXPECT_GT(leastAngle, kLeastSightAngle);
  EXPECT_LT(worstStray, kHeadingSlack);
}

INSTANTIATE_TEST_SUITE_P(
    OverHerHead, GuideArrow,
    testing::Values(Pointer{"to the train, in the city", "DEMO JAPAN", 0, "GuideArrow"},
                    Pointer{"to her desk, at school", "School", MainMenu::kDavChapter, "Objective Arrow"}),
    [](const testing::TestParamInfo<Pointer>& info) { return std::to_string(info.index); });

}  // namespace
