/*
 * Decides once, at Start: outside Sakura's chapter, or once the flowers are saved, the object is
 * turned off. Otherwise its label, if it has one, gets the hint.
 */
#include "game/frame/ChapterHelpCity.h"

#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "game/frame/MainMenu.h"

namespace game {
namespace {

constexpr std::string_view kFlowers = "Flowers";

}  // namespace

void ChapterHelpCity::Start() {
  if (MainMenu::Chapter != MainMenu::kSakuraChapter || Use<SavedValues>().Has(kFlowers)) {
    Owner().SetActive(false);
    return;
  }
  Text = Get<Label>();
  if (Text) Text->SetText(Tr("City", "FlowersHint"));
}

}  // namespace game
