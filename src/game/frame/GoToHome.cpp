#include "game/frame/GoToHome.h"

#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"

namespace game {
namespace {

const RunState kRunState{GoToHome::GoHome};

constexpr std::string_view kCity = "DEMO JAPAN";

}  // namespace

void GoToHome::Update() {
  if (!Owner().Children().empty()) Owner().Child(0).SetActive(DayCycle::Is(phase::kAfterSchool));
}

// After school, holding "Interact" at the gate sets her off through the evening city.
void GoToHome::OnTriggerStay(Collider& other) {
  if (!other.Owner().HasTag(tag::kPlayer) || !DayCycle::Is(phase::kAfterSchool)) return;
  if (ConfigGame::isInteracting || !Use<Input>().Virtual("Interact").held) return;
  GoHome = true;
  Use<SceneLoader>().Load(kCity);
}

}  // namespace game
