/*
 * Instantiates a template under the canvas on the first Show, looks up its parts once, and from
 * then on only moves it. Remove clears `_root` alone and leaves the other references until the
 * next Show replaces them, so every method that uses a part must test `_root` first. A part that
 * the template lacks is skipped.
 */
#include "game/player/PinnedWidget.h"

#include "engine/camera/Camera.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "game/frame/CheckPromptButton.h"

namespace game {
namespace {

constexpr std::string_view kNamePlace = "{}";

// An untargeted prompt is drawn faintly, so that the one she would act on stands out.
constexpr float kDimOpacity = 1.0f / 3;

}  // namespace

// Only the first "{}" is filled, and an empty name simply erases it.
std::string PromptWords(Scene& scene, std::string_view entry, std::string_view name) {
  std::string words = scene.Use<Localization>().Get(kPromptTable, entry);
  if (const std::size_t at = words.find(kNamePlace); at != std::string::npos)
    words.replace(at, kNamePlace.size(), name);
  return words;
}

void PinnedWidget::Show(Scene& scene, const Template& source, const Vec3& point) {
  if (!_root) {
    const auto* canvas = scene.Find<Canvas>();
    // `_root` stays empty here, so the next Show tries again.
    if (!canvas || !source) return;
    Object& root = scene.Instantiate(source, &canvas->Container());
    _root = root;
    _rect = root.Get<Rect>();
    _text = root.GetInChildren<Label>();
    _bar = root.GetInChildren<Slider>();
    _button = root.GetInChildren<CheckPromptButton>();
  }
  MoveOver(point);
}

// The screen point comes from the camera as it stood when this frame began.
void PinnedWidget::MoveOver(const Vec3& point) {
  if (!_root || !_rect) return;
  const Camera* camera = Camera::Main(_root->GetScene());
  if (!camera) return;
  _rect->MoveToScreenPoint(Vec2{camera->WorldToScreen(point)});
}

void PinnedWidget::Remove() {
  if (_root) _root->Destroy();
  _root = nullptr;
}

void PinnedWidget::SetText(std::string_view text) {
  // Text that already matches is not set again, so an owner may repeat this every frame.
  if (_root && _text && _text->Text() != text) _text->SetText(std::string{text});
}

void PinnedWidget::SetButton(std::string_view button) {
  if (_root && _button) _button->_inputButtonName = button;
}

float PinnedWidget::Fill() const { return _root && _bar ? _bar->Value() : 0; }

void PinnedWidget::SetFill(float value) {
  if (_root && _bar) _bar->SetValueSilently(value);
}

void PinnedWidget::SetLit(bool lit) {
  if (_root && _rect) _rect->opacity = lit ? 1 : kDimOpacity;
}

Rect* PinnedWidget::Box() const { return _root ? _rect.Get() : nullptr; }

// The exact comparison works because SetLit stores either 1 itself or a third.
bool PinnedWidget::IsLit() const { return _root && _rect && _rect->opacity == 1; }

}  // namespace game
