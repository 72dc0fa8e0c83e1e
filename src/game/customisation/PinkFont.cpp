/*
 * Picks the label's colour from the index of the selected language, anew every frame, so that a
 * change of language reaches the label without any call to this class.
 */
#include "game/customisation/PinkFont.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

constexpr int kFirstDarkLocale = 4, kLastDarkLocale = 5;
constexpr Color kDark{0, 0, 0, 1};
constexpr Color kLight{1, 1, 1, 1};

}  // namespace

void PinkFont::Update() {
  const int locale = Use<Localization>().SelectedIndex();
  const bool dark = locale >= kFirstDarkLocale && locale <= kLastDarkLocale;
  Require<Label>().style.color = dark ? kDark : kLight;
}

}  // namespace game
