#include "game/murder/WashHands.h"

#include "engine/input/Input.h"
#include "game/Buttons.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodManager.h"
#include "game/player/Prompt.h"

namespace game {
namespace {

// Metres above the station's pivot: over the taps, at about her eye level.
constexpr float kWidgetHeight = 1.2f;

}  // namespace

void WashHands::Start() {
  VolumePrompt::Start();
  pos = Owner().Position() + kUp * kWidgetHeight;
}

// The prompt is dim while there is nothing to wash off, or while she is busy with something else.
void WashHands::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other)) return;
  OfferPrompt(kLabel);
  const bool canWash = BloodManager::_blood > 0 && !ConfigGame::isInteracting;
  _interactObject.SetLit(canWash);
  if (canWash && Use<Input>().Virtual(button::kInteract).held) InteractWashHands();
}

// No waiting at a tap: one touch of the button and she is clean.
void WashHands::InteractWashHands() {
  Prompt::FillAtOnce();
  BloodManager::_blood = 0;
  _interactObject.SetFill(0);
}

}  // namespace game
