// The view in the real school, where the player turns it herself: under the bicycle shelter's roof, looking
// down as far as the view goes never lifts it through the roof, which would hide her and all that is under
// it.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;

// Mouse travel, in pixels, that pitches the view from level all the way down.
constexpr float kAllTheWayDown = -1200;

TEST(SchoolCamera, LookingDownUnderTheBicycleShelterKeepsTheViewUnderItsRoof) {
  // Among the bicycles, and metres up to the lowest underside of the roof over them.
  constexpr Vec3 kUnderTheShelter{-34.7f, 0, -23.2f};
  constexpr float kRoof = 2.17f;
  playtest::Driver driver{{.scene = "School"}};
  driver.Place("Player", kUnderTheShelter, 0);
  driver.Wait(0.3);
  driver.MoveMouse({0, kAllTheWayDown});
  driver.Wait(0.5);
  EXPECT_LT(Camera::Main(driver.GetScene())->Owner().Position().y, kRoof);
}

}  // namespace
