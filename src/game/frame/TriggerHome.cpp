#include "game/frame/TriggerHome.h"

#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"
#include "game/frame/GoToHome.h"

namespace game {

// The evening is over once she is in, so the next city she walks is a morning one.
void TriggerHome::OnTriggerEnter(Collider& other) {
  if (!other.Owner().HasTag(tag::kPlayer) || !GoToHome::GoHome) return;
  GoToHome::GoHome = false;
  Use<SceneLoader>().Load(SceneHome);
}

}  // namespace game
