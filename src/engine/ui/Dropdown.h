#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/Phrase.h"

namespace engine {

class Label;

// One choice out of a list that opens over the rest of the interface.
class Dropdown final : public Control {
 public:
  void OnDisable() override;
  void OnClick() override;

  const std::vector<Phrase>& Options() const { return _options; }
  void SetOptions(std::vector<Phrase> options);
  int Value() const { return _value; }
  // Kept within the list. A change is reported to `onChange`, whoever makes it.
  void SetValue(int index);
  void SetValueSilently(int index);

  std::function<void(int index)> onChange;
  Ref<Label> caption;
  // The open list's backing, with a Rect; and one option, with a Rect, a Button and a Label in it.
  Template listTemplate;
  Template itemTemplate;

 private:
  void AddItems(Object& list, Vec2 itemSize, int rows);
  void Close();

  std::vector<Phrase> _options;
  int _value = 0;
  Ref<Object> _open;
};

}  // namespace engine
