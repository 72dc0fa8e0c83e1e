// The arrow that floats over her head and points the way: to the rival's next step, to the sea or the taps,
// to the train or her front door.
#pragma once

#include <string>

#include "content/Content.h"

namespace content::props {

// The object that the game turns toward the goal; the drawn arrow within it keeps that heading but tilts its
// tip up or down, so that it reads as an arrow from wherever the camera sees it, never end-on as a ball.
Object& AddGuideArrow(Object& parent, std::string name, const Vec3& at, const Color& color);

}  // namespace content::props
