#include "content/scenes/school/Sanity.h"

#include "content/campus/Spots.h"
#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "content/widgets/SanityMeter.h"
#include "engine/camera/OrbitRig.h"
#include "game/murder/KillManager.h"
#include "game/murder/Sanity.h"
#include "game/murder/SanityDistanceMore.h"
#include "game/player/IconHead.h"
#include "game/player/ObjectInCameraView.h"

namespace content {
namespace {

// In her space: while she kills, the camera looks past her right shoulder at the two of them, so that she
// does not hide the victim.
constexpr Vec3 kStruggleLook{1.2f, 1.1f, 0.5f};
// A heart floats this high over a calming spot while she is near enough to feel it.
constexpr Vec3 kCalmIcon{0, 1.6f, 0};

}  // namespace

void AddSanityOnPlayer(Walkable& walkable) {
  Object& player = *walkable.player.root;
  player.Add<game::Sanity>()._sanityText = ui::AddSanityMeter(ui::HudRoot(*walkable.canvas));

  auto& camera = walkable.managers->Add<game::KillManager>();
  camera._freeLook = walkable.rig;
  camera._camLook = walkable.player.controller->normalCamlook;
  camera._hipsLook = player.AddChild("StruggleLook", kStruggleLook);
}

Object& AddCalmingSpot(Walkable& walkable, const Vec3& floor) {
  Object& spot = walkable.scene->Create("CalmingSpot", floor);
  spot.Add<game::SanityDistanceMore>();
  spot.Add<game::ObjectInCameraView>();
  auto& icon = spot.Add<game::IconHead>();
  icon._player = walkable.player.root;
  icon._spriteTemplate = ui::IconTemplate(ui::Icon("heart"));
  icon._iconPosition = floor + kCalmIcon;
  return spot;
}

void AddSanity(School& school) {
  AddSanityOnPlayer(school);
  for (const Volume& calm : spots::kCalmingSpots)
    AddCalmingSpot(school, calm.centre - kUp * (calm.size.y / 2));
}

}  // namespace content
