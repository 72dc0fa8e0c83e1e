/*
 * A glass chip with a face at its left and, right-aligned on a single line, the percentage, which
 * starts at 100%.
 */
#include "content/widgets/SanityMeter.h"

#include "content/widgets/Hud.h"

namespace content::ui {

Label& AddSanityMeter(Object& parent) {
  Object& chip = AddShape(parent, kSanityPlace, kGlass).Owner();
  chip.SetName("Sanity");
  AddImage(chip, Icon("face"), At(anchor::kLeft, {8, 0}, {26, 26}), kPink);
  TextStyle style = Aligned(Resized(kCaption, 20), anchor::kRight);
  style.wrap = false;
  return AddLabel(chip, "100%", Inset(40, 2, 14, 2), style);
}

}  // namespace content::ui
