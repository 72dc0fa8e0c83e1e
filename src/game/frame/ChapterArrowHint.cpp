/*
 * Decides each frame whether the arrow shows and where it points. Allowed rules out the moments
 * when it must stay hidden, Target finds the object for the current step, and Update asks for
 * both. Chapter 0 is the exception: there the arrow can show without a target and keeps its
 * direction.
 */
#include "game/frame/ChapterArrowHint.h"

#include "engine/storage/SavedValues.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/CanonEndings.h"
#include "game/chapters/DavScript.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/murder/BloodManager.h"

namespace game {
namespace {

constexpr std::string_view kFlowers = "Flowers";
constexpr int kLastChapterWithHints = MainMenu::kArisuChapter;
// These are places in _chapter1Objects, so their order must match that list.
enum SakuraStep { kBeforeClass, kFindTheDiary, kGiveTheFlowers };

// A step outside the list has no target, which hides the arrow: index 3 in a list of three gives
// null.
const Object* At(const std::vector<Ref<Object>>& targets, int index) {
  if (index < 0 || index >= static_cast<int>(targets.size())) return nullptr;
  return targets[static_cast<std::size_t>(index)].Get();
}

}  // namespace

bool ChapterArrowHint::Allowed() const {
  if (!MainMenu::HintsEnable || DayCycle::Is(phase::kAfterSchool)) return false;
  if (ConfigGame::isCarry || ConfigGame::isPushing || BloodManager::_blood != 0) return false;
  // Compared by number, so a chapter numbered above Arisu's gets no arrow.
  if (MainMenu::Chapter > kLastChapterWithHints) return false;
  return MainMenu::Chapter != MainMenu::kSakuraChapter || Use<SavedValues>().Has(kFlowers);
}

const Object* ChapterArrowHint::Target() const {
  switch (MainMenu::Chapter) {
    case MainMenu::kArisuChapter:
      return At(_chapter3Objects, ArisuScript::currentPhase);
    case MainMenu::kDavChapter:
      return At(_chapter2Objects, DavScript::currentPhase);
    case MainMenu::kSakuraChapter:
      if (DayCycle::Is(phase::kBeforeClass)) return At(_chapter1Objects, kBeforeClass);
      // After the first phase, the diary decides: index 1 until RinaDiary is set, then index 2.
      return At(_chapter1Objects, CanonEndings::RinaDiary ? kGiveTheFlowers : kFindTheDiary);
    default:
      return nullptr;
  }
}

void ChapterArrowHint::Update() {
  if (!_chapterArrow) return;
  const bool free = MainMenu::Chapter == 0;
  const Object* target = free ? nullptr : Target();
  // A step whose target is gone from the scene points nowhere, so it shows nothing.
  const bool shown = Allowed() && (free || (target && target->IsActive()));
  _chapterArrow->SetActive(shown);
  if (shown && target) _chapterArrow->LookAt(target->Position());
}

}  // namespace game
