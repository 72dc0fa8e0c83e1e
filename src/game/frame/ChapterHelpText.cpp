/*
 * Chooses a hint every frame from the chapter and its progress, then writes it to the label
 * through Show, which picks the language. Progress comes from the day's phase and RinaDiary in
 * Sakura's chapter, and from currentPhase in the other two. Start must run first, as it finds the
 * label and keeps the text and language that Update uses.
 */
#include "game/frame/ChapterHelpText.h"

#include "engine/locale/Localization.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "game/StoryLines.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/CanonEndings.h"
#include "game/chapters/DavScript.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"

namespace game {
namespace {

constexpr std::string_view kFlowers = "Flowers";
// Places in the three Sakura lists, which must all keep this order.
enum SakuraHint { kBeforeClass, kFindTheDiary, kGiveTheFlowers };

}  // namespace

void ChapterHelpText::Start() {
  if (!Text) Text = Get<Label>();
  // Kept before Update can overwrite it, so that the line can be put back after school.
  if (Text) defaultText = Text->Text();
  // Read only here, so a change of language reaches the hints when Start next runs.
  currentLocale = Use<Localization>().SelectedCode();
}

void ChapterHelpText::Update() {
  if (!Text) return;
  switch (MainMenu::Chapter) {
    case MainMenu::kSakuraChapter:
      // Without the flowers, the label keeps the text it already has.
      if (!Use<SavedValues>().Has(kFlowers)) return;
      if (DayCycle::Is(phase::kBeforeClass)) {
        Show(SakuraTextsToShow, SakuraTextsToShowPtBr, SakuraTextsToShowEs, kBeforeClass);
      } else if (DayCycle::Is(phase::kLunchTime)) {
        Show(SakuraTextsToShow, SakuraTextsToShowPtBr, SakuraTextsToShowEs,
             CanonEndings::RinaDiary ? kGiveTheFlowers : kFindTheDiary);
      }
      return;
    case MainMenu::kDavChapter:
      // The phase is tested before currentPhase, so after school the scene's line wins however far
      // the lunch has gone.
      if (DayCycle::Is(phase::kAfterSchool)) return Text->SetText(defaultText);
      return Show(DavTextsToShow, DavTextsToShowPtBr, DavTextsToShowEs, DavScript::currentPhase);
    case MainMenu::kArisuChapter:
      if (DayCycle::Is(phase::kAfterSchool)) return Text->SetText(defaultText);
      return Show(ArisuTextsToShow, ArisuTextsToShowPtBr, ArisuTextsToShowEs, ArisuScript::currentPhase);
    default:
      return;
  }
}

// A language without hints of its own has the English ones.
void ChapterHelpText::Show(const std::vector<std::string>& en, const std::vector<std::string>& ptBr,
                           const std::vector<std::string>& es, int index) {
  // A step without a hint leaves the line as it is.
  if (const std::string* hint = StoryLine(currentLocale, index, en, ptBr, es)) Text->SetText(*hint);
}

}  // namespace game
