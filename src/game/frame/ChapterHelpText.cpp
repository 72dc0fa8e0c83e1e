#include "game/frame/ChapterHelpText.h"

#include "engine/locale/Localization.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/CanonEndings.h"
#include "game/chapters/DavScript.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"

namespace game {
namespace {

constexpr std::string_view kFlowers = "Flowers";
enum SakuraHint { kBeforeClass, kFindTheDiary, kGiveTheFlowers };

}  // namespace

void ChapterHelpText::Start() {
  if (!Text) Text = Get<Label>();
  if (Text) defaultText = Text->Text();
  currentLocale = Use<Localization>().SelectedCode();
}

void ChapterHelpText::Update() {
  if (!Text) return;
  switch (MainMenu::Chapter) {
    case MainMenu::kSakuraChapter:
      if (!Use<SavedValues>().Has(kFlowers)) return;
      if (DayCycle::Is(phase::kBeforeClass)) {
        Show(InLocale(SakuraTextsToShow, SakuraTextsToShowPtBr, SakuraTextsToShowEs), kBeforeClass);
      } else if (DayCycle::Is(phase::kLunchTime)) {
        Show(InLocale(SakuraTextsToShow, SakuraTextsToShowPtBr, SakuraTextsToShowEs),
             CanonEndings::RinaDiary ? kGiveTheFlowers : kFindTheDiary);
      }
      return;
    case MainMenu::kDavChapter:
      if (DayCycle::Is(phase::kAfterSchool)) return Text->SetText(defaultText);
      return Show(InLocale(DavTextsToShow, DavTextsToShowPtBr, DavTextsToShowEs), DavScript::currentPhase);
    case MainMenu::kArisuChapter:
      if (DayCycle::Is(phase::kAfterSchool)) return Text->SetText(defaultText);
      return Show(InLocale(ArisuTextsToShow, ArisuTextsToShowPtBr, ArisuTextsToShowEs),
                  ArisuScript::currentPhase);
    default:
      return;
  }
}

const std::vector<std::string>* ChapterHelpText::InLocale(const std::vector<std::string>& en,
                                                          const std::vector<std::string>& ptBr,
                                                          const std::vector<std::string>& es) const {
  if (currentLocale == "en") return &en;
  if (currentLocale == "pt-BR") return &ptBr;
  if (currentLocale == "es") return &es;
  return nullptr;
}

// A language without hints, or a step without one, leaves the line as it is.
void ChapterHelpText::Show(const std::vector<std::string>* hints, int index) {
  if (!hints || index < 0 || index >= static_cast<int>(hints->size())) return;
  Text->SetText((*hints)[static_cast<std::size_t>(index)]);
}

}  // namespace game
