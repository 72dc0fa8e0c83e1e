#include "content/widgets/PadKeyboard.h"

#include <cctype>

#include "content/widgets/Widgets.h"

namespace content::ui {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789.,!?";
constexpr int kColumns = 10;

void SwapCase(Object& keys) {
  for (Label* label : keys.GetAllInChildren<Label>()) {
    const char letter = label->Text().front();
    label->SetText(std::string(
        1, static_cast<char>(std::isupper(letter) ? std::tolower(letter) : std::toupper(letter))));
  }
}

}  // namespace

void OpenPadKeyboard(TextField& target) {
  Object& root = AddScrim(AddCanvas(target.GetScene()), "PadKeyboard");
  Object& body = AddColumn(AddPanel(root, "Card", Sized(820, 500)), Fill(28));
  Label& shown = AddLabel(AddShape(body, Sized(0, 72), kWell).Owner(), target.Text(), Fill(8), kStrong);
  const auto edit = [field = Ref<TextField>{target},
                     &shown](std::function<void(TextField&)> change) -> Action {
    return [field, &shown, change] {
      if (!field) return;
      change(*field);
      shown.SetText(field->Text());
    };
  };

  Object& keys = AddGrid(body, Sized(0, 0), kColumns, 10);
  for (const char letter : kLetters) {
    Button& key = AddButton(keys, std::string(1, letter), nullptr, Sized(0, 0));
    key.onClick =
        edit([label = key.Owner().GetInChildren<Label>()](TextField& field) { field.Append(label->Text()); });
  }

  Object& row = AddRow(body, kLine);
  AddButton(
      row, "Aa", [&keys] { SwapCase(keys); }, Sized(110, 0));
  AddButton(row, Tr("Interface", "Space"), edit([](TextField& field) { field.Append(" "); }), Sized(0, 0));
  AddIconButton(row, "Erase", Icon("back"), edit(&TextField::DeleteLast), Sized(110, 0));
  const Action finish = edit([&root](TextField& field) {
    root.SetActive(false);
    root.Destroy();
    if (field.onEndEdit) field.onEndEdit(field.Text());
  });
  AddIconButton(row, "Done", Icon("check"), finish, Sized(150, 0), Look::kPrimary).isBack = true;
}

}  // namespace content::ui
