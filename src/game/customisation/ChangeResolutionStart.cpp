/*
 * Scales the screen's current size by resolutionscale tenths.
 */
#include "game/customisation/ChangeResolutionStart.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace game {

void ChangeResolutionStart::SetR() {
  auto& screen = Use<Screen>();
  width = screen.Width();
  height = screen.Height();
  // Multiplying first matters in whole numbers: 8 * 1920 / 10 is 1536, but 8 / 10 would be 0.
  const int newWidth = resolutionscale * width / 10;
  const int newHeight = resolutionscale * height / 10;
  screen.SetResolution(newWidth, newHeight, true);
  Log(std::to_string(newWidth));
  Log(std::to_string(newHeight));
}

}  // namespace game
