#include "game/frame/CityStore.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/player/UniversalInteract.h"

namespace game {

void CityStore::OnTriggerExit(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) OpenStore(false);
}

void CityStore::OpenStore(bool t) {
  if (!_cityStoreUI) return;
  const bool opening = t && !_cityStoreUI->IsActiveSelf();
  _cityStoreUI->SetActive(t);
  // The open panel takes the place of the counter's prompt, which would otherwise show through beneath it.
  if (auto* use = Get<UniversalInteract>()) use->SetEnabled(!t);
  auto& application = Use<Application>();
  if (!application.IsMobile()) application.cursorLocked = !t;
  // A controller starts on the first product.
  if (opening && ConfigGame::isController) {
    auto& ui = Use<Ui>();
    ui.Select(nullptr);
    ui.Select(_cityStoreUI->GetInChildren<Control>());
  }
}

}  // namespace game
