// What a player would find on the screen, for tools and tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Scene;
struct UiNode;

// An upright box on the screen, by its corners in pixels.
struct ScreenBox {
  // Boxes that only touch, or meet by a pixel at a rounded edge, do not meet.
  bool Meets(const ScreenBox& other) const;

  Vec2 low{0};
  Vec2 high{0};
};

// The part of a node that cannot be read through: its letters, or its filled shape or picture, unless they
// are faint. What spans the whole screen is a shade, a backdrop or a black screen, which lies over everything
// on purpose, and is left out.
std::optional<ScreenBox> CoverOf(const UiNode& node, Vec2 screen);

struct ControlReport {
  // The object's name, and the first text in it.
  std::string name;
  std::string label;
  bool enabled = false;
  bool focused = false;
  // A controller's focus can be steered to it.
  bool navigable = false;
  // Where to press it, in screen pixels from the bottom left.
  Vec2 point{0};
  // A press at that point would land on something else, or off the screen.
  bool covered = false;
};

// A text that something drawn over it hides in part.
struct CoveredText {
  std::string text;
  // The names of the objects from the canvas down to the one that lies over it, such as "PauseMenu/Image".
  std::string by;
};

struct UiReport {
  std::vector<std::string> texts;
  // The texts that don't fit their boxes even when shrunk, or whose boxes leave the screen.
  std::vector<std::string> overflow;
  std::vector<ControlReport> controls;
  std::vector<CoveredText> covered;
};

UiReport InspectUi(Scene& scene);

}  // namespace engine
