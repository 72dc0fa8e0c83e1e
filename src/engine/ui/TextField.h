#pragma once

#include <functional>
#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Input;
class Label;

// One line that the player types. A click starts the editing; Return, Escape or leaving it ends it.
class TextField final : public Control {
 public:
  void OnDisable() override;
  void OnClick() override;

  const std::string& Text() const { return _text; }
  // A change is reported to `onChange`, whoever makes it.
  void SetText(std::string text);
  bool IsEditing() const { return _editing; }
  void EndEditing();
  // For the Ui, each frame while editing: takes what was typed.
  void Edit(const Input& input);
  void Append(std::string_view text);
  void DeleteLast();

  std::function<void(const std::string& text)> onChange;
  std::function<void(const std::string& text)> onEndEdit;
  // Called in place of editing when a controller clicks it, since a controller cannot type.
  std::function<void()> onPadClick;
  // In code points.
  int maxLength = 120;
  Ref<Label> label;
  // Shown while it is empty.
  Ref<Object> placeholder;

 private:
  void Show();

  std::string _text;
  bool _editing = false;
};

}  // namespace engine
