#include "game/player/PinnedWidget.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "game/frame/CheckPromptButton.h"

namespace game {

void PinnedWidget::Show(Scene& scene, const Template& source, const Vec3& point) {
  if (!_root) {
    const Canvas* canvas = scene.Find<Canvas>();
    Object& made = scene.Instantiate(source, canvas ? &canvas->Container() : nullptr);
    _root = made;
    _rect = made.Get<Rect>();
    _text = made.GetInChildren<Label>();
    _bar = made.GetInChildren<Slider>();
    _button = made.GetInChildren<CheckPromptButton>();
  }
  MoveOver(point);
}

void PinnedWidget::MoveOver(const Vec3& point) {
  if (!_root || !_rect) return;
  if (const Camera* camera = Camera::Main(_root->GetScene())) {
    const Vec3 pixel = camera->WorldToScreen(point);
    _rect->MoveToScreenPoint({pixel.x, pixel.y});
  }
}

void PinnedWidget::Remove() {
  if (_root) _root->Destroy();
  _root = nullptr;
}

void PinnedWidget::SetText(std::string_view text) {
  if (_text) _text->SetText(text);
}

void PinnedWidget::SetButton(std::string_view button) {
  if (_button) _button->_inputButtonName = button;
}

float PinnedWidget::Fill() const { return _bar ? _bar->Value() : 0; }

void PinnedWidget::SetFill(float value) {
  if (_bar) _bar->SetValueSilently(Clamp01(value));
}

void PinnedWidget::SetLit(bool) {}

}  // namespace game
