/*
 * Keeps a chosen index within a list of options and opens that list as a temporary subtree of the
 * canvas. OnClick builds the subtree, AddItems fills it with one button per option, and Close
 * takes it all down through _open. Choosing an option closes the list first and then goes through
 * SetValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// A longer list goes on in a further column.
constexpr int kMostRows = 11;
constexpr float kItemHeight = 54;
constexpr float kPadding = 8;

}  // namespace

void Dropdown::OnDisable() {
  Control::OnDisable();
  if (!GetScene().IsUnloading()) Close();
}

void Dropdown::SetOptions(std::vector<Phrase> options) {
  _options = std::move(options);
  // The old index may lie past the end of the new list, and the caption needs the new text either
  // way.
  SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
  const int before = _value;
  SetValueSilently(index);
  // Compared after clamping, so asking for 9 while already on the last of 5 options reports
  // nothing.
  if (_value != before && onChange) onChange(_value);
}

void Dropdown::SetValueSilently(int index) {
  // With 5 options, 9 becomes 4. With none, the upper bound is -1 and the outer max brings the
  // value back to 0.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (caption) caption->SetText(_options.empty() ? Phrase{} : _options[_value]);
}

void Dropdown::OnClick() {
  const Layout layout{GetScene()};
  const UiNode* node = layout.Find(*this);
  if (!node || _options.empty()) return;
  // The control was found in the layout, which is built down from the canvas, so it has a canvas
  // above it.
  const Canvas& canvas = *Owner().GetInParents<Canvas>();
  const Vec2 room = Use<Screen>().Size() / canvas.Scale();

  // A press anywhere beside the list closes it.
  _open = canvas.Owner().AddChild("CloseList");
  auto& outside = _open->Add<Button>();
  outside.navigable = false;
  outside.isBack = true;
  outside.onClick = [this] { Close(); };

  const int count = static_cast<int>(_options.size());
  const int columns = (count + kMostRows - 1) / kMostRows;
  // Spreads the options evenly: 25 need 3 columns, of 9 rows each rather than 11, 11 and 3.
  const int rows = (count + columns - 1) / columns;
  const Vec2 item{std::min(node->frame.size.x, room.x / static_cast<float>(columns)) - 2 * kPadding,
                  kItemHeight};
  const Vec2 size = item * Vec2{columns, rows} + 2 * kPadding;
  const Vec2 below = node->frame.origin / canvas.Scale() - Vec2{0, size.y};

  Object& list = GetScene().Instantiate(listTemplate, _open.Get());
  // Opens just under the control, but is pushed back inside the screen where it would stick out.
  list.Require<Rect>().place = At(anchor::kBottomLeft, glm::clamp(below, Vec2{0}, room - size), size);
  AddItems(list, item, rows);
}

void Dropdown::AddItems(Object& list, Vec2 itemSize, int rows) {
  for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
    Object& item = GetScene().Instantiate(itemTemplate, &list);
    item.SetName(_options[index].Key());
    // Fills column by column: with 9 rows, index 13 goes to column 1, row 4. Y is negated because
    // offsets from the top left run downwards.
    const Vec2 offset = (itemSize * Vec2{index / rows, index % rows} + kPadding) * Vec2{1, -1};
    item.Require<Rect>().place = At(anchor::kTopLeft, offset, itemSize);
    Label& label = *item.GetInChildren<Label>();
    label.SetText(_options[index]);
    label.style.bold = index == _value;
    auto& button = item.Require<Button>();
    button.onClick = [this, index] {
      // Closing destroys the button that holds this handler, which goes on because Button::OnClick
      // runs a copy. Focus is back on the dropdown before onChange runs.
      Close();
      SetValue(index);
    };
    if (index == _value) Use<Ui>().Select(&button);
  }
}

void Dropdown::Close() {
  if (!_open) return;
  _open->SetActive(false);
  _open->Destroy();
  _open = nullptr;
  if (IsLive()) Use<Ui>().Select(this);
}

}  // namespace engine
