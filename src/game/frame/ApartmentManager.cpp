/*
 * Loads the city scene when an object tagged as the player enters the trigger; other colliders are
 * ignored.
 */
#include "game/frame/ApartmentManager.h"

#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"

namespace game {
namespace {

constexpr std::string_view kCity = "DEMO JAPAN";

}  // namespace

void ApartmentManager::OnTriggerEnter(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) Use<SceneLoader>().Load(kCity);
}

}  // namespace game
