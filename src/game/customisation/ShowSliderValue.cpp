/*
 * Rewrites the label every frame; {:g} drops trailing zeros, so 0.50 followed by "x" reads "0.5x".
 */
#include "game/customisation/ShowSliderValue.h"

#include <fmt/core.h>

namespace game {

void ShowSliderValue::Update() { text->SetText(fmt::format("{:g}{}", slider->Value(), afterText)); }

}  // namespace game
