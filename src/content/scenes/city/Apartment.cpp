// Her room, from which custom mode sends her to class: she leaves by the front door for the street.
#include "content/city/Apartment.h"
#include "content/scenes/city/City.h"
#include "content/scenes/common/PauseAndPhone.h"
#include "content/scenes/common/Volumes.h"
#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Label.h"
#include "game/frame/ApartmentManager.h"
#include "game/frame/TimeScript.h"

namespace content {
namespace {

namespace apartment = city::apartment;

// The camera keeps closer in a small room.
constexpr float kCameraDistance = 2.2f;

}  // namespace

SceneBuild BuildApartment(Scene& scene) {
  Walkable walkable = AddWalkable(scene, apartment::kStart, ui::TouchLayout::kStreet);
  walkable.rig->distance = kCameraDistance;
  // Nothing in her room is used by hand: she leaves by walking out of the door.
  if (Object* interact = walkable.touchControls->FindBelow("Interact")) interact->SetActive(false);
  co_yield 0.3f;

  apartment::AddApartment(scene);
  scene.Use<NavMesh>().Bake({apartment::kRoom.west, apartment::kFloor - 1, apartment::kRoom.south},
                            {apartment::kRoom.east, apartment::kCeiling, apartment::kRoom.north});
  co_yield 0.8f;

  AddTriggerVolume(scene, "Exit", apartment::kDoorMat, apartment::kDoorVolume).Add<game::ApartmentManager>();
  AudioSource& music = AddMusic(scene, Track::kCity);
  AddAmbience(scene, Ambience::kBirds, 0.12f);
  Object& hud = ui::HudRoot(*walkable.canvas);
  // Her morning clock, an hour before class.
  const ui::ClockDisplay clock = ui::AddClock(hud);
  clock.time.Owner().Add<game::TimeScript>().HourText = clock.time;
  clock.phase.SetText(Tr("City", "AtHome"));
  ui::AddHintLine(hud, Tr("City", "ApartmentHint"));
  ui::AddControlsHint(hud, ui::HintsFor::kHome);
  AddPauseAndPhone(walkable, music, false);
  ui::AddFadeFromBlack(*walkable.canvas, 0.2f, 0.8f);
}

}  // namespace content
