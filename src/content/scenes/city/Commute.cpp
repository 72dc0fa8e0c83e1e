// The walk between her front door and the train.
#include "content/Palette.h"
#include "content/city/Spots.h"
#include "content/props/GuideArrow.h"
#include "content/scenes/city/City.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Hud.h"
#include "game/frame/CityScript.h"
#include "game/frame/DayCycle.h"
#include "game/frame/TriggerHome.h"

namespace content {
namespace {

namespace spots = city::spots;

constexpr std::string_view kMainMenu = "MainMenu";
// Metres above her feet at which the arrow hovers: just over her head, at about the height of the camera
// behind her.
constexpr float kArrowHeight = 1.85f;

Object& AddStand(Scene& scene, std::string name, const Spot& spot) {
  return scene.Create(std::move(name), spot.position);
}

Object& AddLook(Scene& scene, std::string name, const Spot& spot) {
  return scene.Create(std::move(name), spot.At({0, 0, spots::kLookAhead}));
}

// The line at the top of the screen that says where she is going, beside a picture of it.
Label& AddGoalLine(Town& town) {
  Object& pill =
      ui::AddShape(ui::HudRoot(*town.canvas), At(anchor::kTop, {0, -20}, {420, 56}), ui::kGlass).Owner();
  pill.SetName("Goal");
  ui::AddImage(pill, ui::Icon(town.hour.evening ? "home" : "train"), At(anchor::kLeft, {16, 0}, {34, 34}),
               ui::kPink);
  TextStyle style = ui::Resized(ui::kCaption, 24);
  style.wrap = false;
  return ui::AddLabel(pill, "", Inset(60, 4, 22, 4), style);
}

}  // namespace

void AddCommute(Town& town) {
  Scene& scene = *town.scene;
  auto& city =
      AddTriggerVolume(scene, "Train", spots::kTrainDoor, spots::kTrainDoorVolume).Add<game::CityScript>();
  city.Home = {AddStand(scene, "HomeStand", spots::kLeavingHome),
               AddLook(scene, "HomeLook", spots::kLeavingHome)};
  city.Train = {AddStand(scene, "TrainStand", spots::kOffTheTrain),
                AddLook(scene, "TrainLook", spots::kOffTheTrain)};
  city.dayCycle = town.dayCycle;
  city._arrow = props::AddGuideArrow(*town.player.root, "GuideArrow", {0, kArrowHeight, 0}, palette::kPink);
  city._textGo = AddGoalLine(town);

  auto& home =
      AddTriggerVolume(scene, "Home", spots::kHomeDoor, spots::kHomeDoorVolume).Add<game::TriggerHome>();
  home.SceneHome = kMainMenu;
}

}  // namespace content
