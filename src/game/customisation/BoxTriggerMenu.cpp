#include "game/customisation/BoxTriggerMenu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/customisation/MapMenu.h"

namespace game {
namespace {

// Metres along x that it heads for each frame; at ten times that a second, it moves 1 m a second.
constexpr Vec3 kStep{0.1f, 0, 0};
constexpr float kStepsPerSecond = 10;
constexpr std::size_t kMostStreets = 2;
constexpr std::size_t kNextStreetMarker = 2;

}  // namespace

void BoxTriggerMenu::Start() { _mapMenu = GetScene().Find<MapMenu>(); }

void BoxTriggerMenu::Update() {
  const Vec3 here = Owner().Position();
  Owner().SetPosition(glm::mix(here, here + kStep, std::clamp(DeltaTime() * kStepsPerSecond, 0.0f, 1.0f)));
}

// Only the object's name counts, not its tag.
void BoxTriggerMenu::OnTriggerEnter(Collider& other) {
  if (other.Owner().Name() != "Player") return;
  Log("Trigger");
  if (_mapMenu->_maps.size() == kMostStreets && _mapMenu->_maps.front()) _mapMenu->_maps.front()->Destroy();
  GetScene().Instantiate(_mapMenu->_mapTemplate, Owner().Child(kNextStreetMarker).Position());
}

}  // namespace game
