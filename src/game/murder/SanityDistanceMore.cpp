#include "game/murder/SanityDistanceMore.h"

#include "game/Movement.h"
#include "game/Tags.h"
#include "game/murder/Sanity.h"

namespace game {
namespace {

// Metres from the spot within which it soothes her.
constexpr float kReach = 2;

}  // namespace

void SanityDistanceMore::Start() { _player = GetScene().FindWithTag(tag::kPlayer); }

void SanityDistanceMore::Update() {
  if (!_player || Distance(*_player, Owner()) >= kReach) return;
  if (auto* sanity = _player->Get<Sanity>()) sanity->Calm();
}

}  // namespace game
