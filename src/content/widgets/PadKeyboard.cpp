#include "content/widgets/PadKeyboard.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "content/widgets/Widgets.h"
#include "engine/ui/Utf8.h"

namespace content::ui {
namespace {

// A page of keys in both cases, letter for letter. The second page holds the accented letters and the marks
// that names in Portuguese, Spanish, French and German need, so that a controller can spell them too.
struct Page {
  std::u32string_view lower;
  std::u32string_view upper;
  // What the key that turns to this page shows.
  std::string_view name;
};

constexpr std::array kPages{
    Page{U"abcdefghijklmnopqrstuvwxyz0123456789.,!?", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!?", "abc"},
    Page{U"áàâãäåæçéèêëíìîïñóòôõöøœúùûüýÿß¡¿'-«»&()", U"ÁÀÂÃÄÅÆÇÉÈÊËÍÌÎÏÑÓÒÔÕÖØŒÚÙÛÜÝŸß¡¿'-«»&()", "àé"},
};
constexpr int kColumns = 10;
static_assert(std::ranges::all_of(kPages, [](const Page& page) {
  return page.lower.size() == kPages[0].lower.size() && page.upper.size() == kPages[0].lower.size();
}));

// Which page is up and in which case, and the labels of the keys that it writes on.
struct Keys {
  void Show() {
    const Page& page = kPages[pageIndex];
    const std::u32string_view letters = upper ? page.upper : page.lower;
    for (std::size_t key = 0; key < labels.size(); ++key)
      labels[key]->SetText(EncodeUtf8(letters.substr(key, 1)));
    pageKey->SetText(std::string(kPages[(pageIndex + 1) % kPages.size()].name));
  }

  std::vector<Label*> labels;
  Label* pageKey = nullptr;
  std::size_t pageIndex = 0;
  bool upper = false;
};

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

  const auto keys = std::make_shared<Keys>();
  Object& grid = AddGrid(body, Sized(0, 0), kColumns, 10);
  for (std::size_t key = 0; key < kPages[0].lower.size(); ++key) {
    Button& button = AddButton(grid, "", nullptr, Sized(0, 0));
    Label* label = button.Owner().GetInChildren<Label>();
    keys->labels.push_back(label);
    button.onClick = edit([label](TextField& field) { field.Append(label->Text()); });
  }

  Object& row = AddRow(body, kLine);
  AddButton(
      row, "Aa",
      [keys] {
        keys->upper = !keys->upper;
        keys->Show();
      },
      Sized(110, 0));
  Button& pageKey = AddButton(
      row, "",
      [keys] {
        keys->pageIndex = (keys->pageIndex + 1) % kPages.size();
        keys->Show();
      },
      Sized(110, 0));
  keys->pageKey = pageKey.Owner().GetInChildren<Label>();
  keys->Show();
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
