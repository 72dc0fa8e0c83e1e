/*
 * Holds the text as UTF-8 and decodes it to code points to delete, limit or shorten it. OnClick
 * starts the editing, Edit feeds in the keys, and EndEditing stops it and reports the text, doing
 * nothing if no editing is under way. Append and DeleteLast go through SetText, which strips
 * control characters and refreshes the label.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Of a longer text only the end is shown, where the typing goes on.
constexpr std::size_t kMostShown = 44;

}  // namespace

void TextField::OnDisable() {
  Control::OnDisable();
  // Must come before EndEditing, which would otherwise call it during the unloading.
  if (GetScene().IsUnloading()) onEndEdit = nullptr;
  EndEditing();
}

void TextField::OnClick() {
  if (onPadClick && Use<Input>().LastDevice() == Device::kController) return onPadClick();
  _editing = Use<Application>().wantsText = true;
  Show();
}

void TextField::EndEditing() {
  if (!_editing) return;
  _editing = Use<Application>().wantsText = false;
  Show();
  if (onEndEdit) onEndEdit(_text);
}

void TextField::Edit(const Input& input) {
  Append(input.TypedText());
  if (input.Repeats(Key::kBackspace)) DeleteLast();
  if (input.Direct(Key::kReturn).down || input.Direct(Key::kEscape).down || input.Direct(Key::kTab).down ||
      input.LastDevice() == Device::kController) {
    EndEditing();
  }
}

void TextField::Append(std::string_view text) {
  if (!text.empty()) SetText(_text + std::string{text});
}

void TextField::DeleteLast() {
  std::u32string letters = DecodeUtf8(_text);
  if (!letters.empty()) letters.pop_back();
  SetText(EncodeUtf8(letters));
}

void TextField::SetText(std::string text) {
  std::u32string letters = DecodeUtf8(text);
  std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
  // Cutting by code points cannot leave half a UTF-8 sequence at the end.
  text = EncodeUtf8(letters.substr(0, maxLength));
  const bool changed = text != _text;
  _text = std::move(text);
  Show();
  if (changed && onChange) onChange(_text);
}

void TextField::Show() {
  std::u32string shown = DecodeUtf8(_text);
  if (shown.size() > kMostShown) shown = U"…" + shown.substr(shown.size() - kMostShown);
  if (_editing) shown += U'|';
  if (label) label->SetText(EncodeUtf8(shown));
  // The cursor counts as text, so the placeholder hides as soon as editing starts.
  if (placeholder) placeholder->SetActive(shown.empty());
}

}  // namespace engine
