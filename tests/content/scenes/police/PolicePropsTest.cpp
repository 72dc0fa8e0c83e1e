#include "content/scenes/police/PoliceProps.h"

#include <gtest/gtest.h>

#include "support/Stage.h"

namespace content {
namespace {

// Which of the two roof lamps is lit: the lit one is drawn at full size.
std::string LitLamp(Object& car) {
  const float red = car.FindBelow("Red")->Local().scale.x, blue = car.FindBelow("Blue")->Local().scale.x;
  if (red > 0.99f && blue < 0.99f) return "red";
  if (blue > 0.99f && red < 0.99f) return "blue";
  return "both or neither";
}

TEST(PatrolCar, ItsRoofLampsFlashInTurn) {
  Ref<Object> car;
  support::Stage stage{[&](Scene& scene) {
    Object& tableau = scene.Create("Tableau");
    AddPatrolCar(tableau, {{0, 0, 0}, 30});
    car = tableau.Child(0);
  }};
  stage.Wait(0.1);
  const std::string first = LitLamp(*car);
  stage.Wait(0.35);
  const std::string second = LitLamp(*car);
  stage.Wait(0.35);
  EXPECT_NE(first, "both or neither");
  EXPECT_NE(second, "both or neither");
  EXPECT_NE(first, second);
  EXPECT_EQ(LitLamp(*car), first);
}

}  // namespace
}  // namespace content
