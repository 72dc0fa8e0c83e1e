#include "game/player/VolumePrompt.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/player/ObjectInCameraView.h"
#include "game/player/Prompt.h"
#include "game/player/SightLine.h"

namespace game {
namespace {

// The widgets float this far above the object, in metres, unless its owner moves them.
constexpr float kWidgetHeight = 1;
// Metres short of the marker's point that a wall may stand and still not hide it: the thing it marks, such
// as a locker or a tap, may itself stand round the point.
constexpr float kOwnBulk = 0.6f;

}  // namespace

void VolumePrompt::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  inCamView = Owner().GetOrAdd<ObjectInCameraView>();
  pos = Owner().Position() + kUp * kWidgetHeight;
}

void VolumePrompt::OnDisable() {
  Trigger = false;
  RemoveWidgets();
}

void VolumePrompt::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  Trigger = false;
  _interactObject.Remove();
}

bool VolumePrompt::IsPlayer(const Collider& other) const {
  return _player && &other.Owner() == _player.Get();
}

void VolumePrompt::OfferPrompt(std::string_view text) {
  Trigger = true;
  _triangleObject.Remove();
  if (!inCamView || !inCamView->IsOwnerVisible()) return;
  _interactObject.Show(GetScene(), _interactTemplate, pos);
  _interactObject.SetText(text);
  _interactObject.SetLit(true);
}

// The prompt only shows while she is inside; outside, the marker calls her over from a few metres away,
// unless she is too busy to come, or it lies behind a wall.
void VolumePrompt::PlaceWidgets() {
  const bool visible = inCamView && inCamView->IsOwnerVisible();
  if (_interactObject) {
    if (visible) {
      _interactObject.MoveOver(pos);
    } else {
      _interactObject.Remove();
    }
  }
  if (Trigger) {
    _interactObject.SetFill(Prompt::_promptFloat);
    return;
  }
  const bool near =
      _player && Distance(_player->Position(), Owner().Position()) < ConfigGame::DistanceTriangleInteract;
  if (near && visible && !ConfigGame::isInteracting && InHerSight(Use<Physics>(), *_player, pos, kOwnBulk)) {
    _triangleObject.Show(GetScene(), _triangleTemplate, pos);
  } else {
    _triangleObject.Remove();
  }
}

void VolumePrompt::RemoveWidgets() {
  _interactObject.Remove();
  _triangleObject.Remove();
}

}  // namespace game
