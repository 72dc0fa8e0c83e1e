// What is pinned to things in the world. Each root has a Rect, to be moved with MoveToScreenPoint.
#pragma once

#include <string>

#include "content/widgets/Widgets.h"

namespace content::ui {

// The hold-to-interact prompt: the Slider on its root, one Label, and the picture of `input`.
Template PromptTemplate(std::string text = "", std::string input = "Interact");
// The same, fixed low in the middle of the screen: for what she has in her hands.
Template FixedPromptTemplate(std::string text, std::string input);
// The small triangle over something that can be used.
Template MarkerTemplate();
Template IconTemplate(Sprite icon, Color tint = kWhite);

// The key or controller button behind "Interact", "Kill", "Y", "A", "RB" or "LB", following the device in
// use.
Image& AddInputPicture(Object& parent, std::string input, const Place& place);

}  // namespace content::ui
