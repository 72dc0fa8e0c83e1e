#pragma once

#include <string>
#include <string_view>

#include "game/Game.h"

namespace engine {
class Label;
class Rect;
class Slider;
}  // namespace engine

namespace game {

class CheckPromptButton;

// The table of what prompts say, whose entries are the English words; "{}" in one stands for a name.
inline constexpr std::string_view kPromptTable = "Prompts";
// A prompt's words in the player's language, with the name in its place.
std::string PromptWords(Scene& scene, std::string_view entry, std::string_view name = {});

// A prompt, marker or icon on the canvas that stands over a point of the world. It comes and goes as its
// owner says; while it isn't there, everything but Show does nothing.
class PinnedWidget {
 public:
  explicit operator bool() const { return static_cast<bool>(_root); }
  Object* Get() const { return _root.Get(); }
  // Its box on the canvas, or null while it isn't there.
  Rect* Box() const;

  // Makes it if it isn't there yet, and puts it over the point.
  void Show(Scene& scene, const Template& source, const Vec3& point);
  void MoveOver(const Vec3& point);
  void Remove();

  void SetText(std::string_view text);
  // The button whose picture it shows.
  void SetButton(std::string_view button);
  // Its bar, from 0 to 1.
  float Fill() const;
  void SetFill(float value);
  // Lit, it is opaque: holding the button now would act on it.
  void SetLit(bool lit);
  bool IsLit() const;

 private:
  Ref<Object> _root;
  Ref<Rect> _rect;
  Ref<Label> _text;
  Ref<Slider> _bar;
  Ref<CheckPromptButton> _button;
};

}  // namespace game
