#include "game/player/UniversalInteract.h"

#include "engine/input/Input.h"
#include "game/Buttons.h"

namespace game {

void UniversalInteract::Start() {
  VolumePrompt::Start();
  pos += offSet;
}

// Only while it is switched on: that is how the story keeps a thing out of reach until its moment.
void UniversalInteract::OnTriggerStay(Collider& other) {
  if (!IsEnabled() || !IsPlayer(other)) return;
  OfferPrompt(_textToShow);
  if (!Use<Input>().Virtual(button::kInteract).held) return;
  for (const std::function<void()>& event : EventsToDo) event();
}

}  // namespace game
