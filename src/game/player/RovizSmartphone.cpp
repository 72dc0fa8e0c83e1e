#include "game/player/RovizSmartphone.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/RovizCamera.h"

namespace game {
namespace {

constexpr std::string_view kEmptyHand = "Hand";

}  // namespace

void RovizSmartphone::Update() {
  // On a controller the left stick walks her and the right one aims while the camera's controls are up, so
  // walking leaves the focus where it is; the pad's cross still steers it.
  Use<Ui>().LetMovementSteerFocus(!(_cameraUI && _cameraUI->IsActive()));
  // The phone's clock keeps to the bells: the start of each part of the day.
  if (!_phoneTime) return;
  if (const int hour = DayCycle::BellHour(DayCycle::CurrentTime); hour >= 0)
    _phoneTime->SetText(fmt::format("{:02}:00", hour));
}

// The view moves into her phone, held out before her: she walks slowly, turns only with the look, and
// cannot target anything until she puts it down.
void RovizSmartphone::OpenCamera(bool t) {
  // A busy player cannot open it, but the way out always leads out.
  if (t && ConfigGame::isInteracting) return;
  RovizCamera::isSelfie = false;
  rovizCam->DisableCam();
  _cameraUI->SetActive(t);
  if (t) FocusTheShutter();
  ShowWhileCameraIsClosed(!t);
  _freeLook->SetActive(!t);
  ConfigGame::isCameraFPP = t;
  PutAwayWeapon();
  if (!ConfigGame::isMobile) {
    if (auto* config = GetScene().Find<ConfigGame>()) config->SwitchMouseLock(!t);
  }
}

void RovizSmartphone::OpenGallery(bool g) {
  _mainButtons->SetActive(!g);
  _gallery->SetActive(g);
  _smartphoneUI->Require<Animator>().SetBool("Rotate", g);
}

// The focus starts on the shutter, the first of the camera's controls, for the button that takes the photo.
void RovizSmartphone::FocusTheShutter() {
  if (auto* shutter = _cameraUI->GetInChildren<Control>()) Use<Ui>().Select(shutter);
}

void RovizSmartphone::ShowWhileCameraIsClosed(bool closed) {
  for (const Ref<Object>& shown : _disable) {
    if (!shown) continue;
    if (auto* label = shown->Get<Label>()) {
      label->SetEnabled(closed);
    } else {
      shown->SetActive(closed);
    }
  }
  for (const Ref<Object>& shown : _enable) {
    if (shown) shown->SetActive(!closed);
  }
}

void RovizSmartphone::PutAwayWeapon() {
  auto* inventory = Player ? Player->Get<WeaponInventory>() : nullptr;
  if (inventory && inventory->_weaponString != kEmptyHand) inventory->PutAwayWeapon();
}

}  // namespace game
