// The walk between her front door and the train.
#include "content/Palette.h"
#include "content/city/Spots.h"
#include "content/scenes/city/City.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Hud.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/CityScript.h"
#include "game/frame/DayCycle.h"
#include "game/frame/TriggerHome.h"

namespace content {
namespace {

namespace spots = city::spots;

constexpr std::string_view kMainMenu = "MainMenu";
// Metres above her feet at which the arrow hovers: just over her head, at about the height of the camera
// behind her. Its tip is raised, so that its face is turned toward that camera when it points ahead.
constexpr float kArrowHeight = 1.85f;
constexpr float kArrowTilt = -15;
// The arrow's shape, in metres along it from its middle, and its radii.
constexpr float kArrowTail = -0.24f;
constexpr float kNeck = 0.03f;
constexpr float kArrowTip = 0.27f;
constexpr float kShaftRadius = 0.055f;
constexpr float kHeadRadius = 0.135f;
constexpr int kArrowSides = 12;

Object& AddStand(Scene& scene, std::string name, const Spot& spot) {
  return scene.Create(std::move(name), spot.position);
}

Object& AddLook(Scene& scene, std::string name, const Spot& spot) {
  return scene.Create(std::move(name), spot.At({0, 0, spots::kLookAhead}));
}

// A round pink arrow along +z, a shaft and a wide head, lit from within so that it reads in the evening too.
// Being round, it keeps its shape from whichever side the camera sees it, even while it turns across her
// path.
MeshPtr DrawArrow() {
  // (radius, length) along the arrow from its tail, in metres; repeated points make sharp edges.
  const std::vector<Vec2> profile{
      {0, kArrowTail},       {kShaftRadius, kArrowTail}, {kShaftRadius, kArrowTail}, {kShaftRadius, kNeck},
      {kShaftRadius, kNeck}, {kHeadRadius, kNeck},       {kHeadRadius, kNeck},       {0, kArrowTip}};
  MeshBuilder arrow;
  // The lathe turns about y; a quarter pitch lays that along +z.
  const auto lying = arrow.At(Vec3{0}, Euler(90, 0, 0));
  arrow.Paint(palette::kPink).Glow(0.5f).Lathe(Vec3{0}, profile, kArrowSides);
  return arrow.Build();
}

// The arrow's object is what the commute turns; its shape within it is tilted.
Object& AddArrow(Town& town) {
  Object& arrow = town.player.root->AddChild("GuideArrow", {0, kArrowHeight, 0});
  Object& shape = arrow.AddChild("Shape");
  shape.SetLocalRotation(Euler(kArrowTilt, 0, 0));
  auto& renderer = shape.Add<MeshRenderer>(DrawArrow(), Material::Make({.outline = 0.01f}));
  renderer.castsShadow = false;
  return arrow;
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
  city._arrow = AddArrow(town);
  city._textGo = AddGoalLine(town);

  auto& home =
      AddTriggerVolume(scene, "Home", spots::kHomeDoor, spots::kHomeDoorVolume).Add<game::TriggerHome>();
  home.SceneHome = kMainMenu;
}

}  // namespace content
