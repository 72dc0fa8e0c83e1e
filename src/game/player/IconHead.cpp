#include "game/player/IconHead.h"

#include "game/player/ObjectInCameraView.h"

namespace game {
namespace {

// Metres from the object within which the icon shows.
constexpr float kNearDistance = 3;

}  // namespace

void IconHead::Update() {
  const auto* view = Get<ObjectInCameraView>();
  const bool visible = view && view->IsOwnerVisible();
  const bool near = _player && Distance(_player->Position(), Owner().Position()) < kNearDistance;
  if (near && visible) {
    _spriteObject.Show(GetScene(), _spriteTemplate, _iconPosition);
  } else {
    _spriteObject.Remove();
  }
}

}  // namespace game
