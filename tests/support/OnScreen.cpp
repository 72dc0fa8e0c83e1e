/*
 * Measures what the player sees as a Span, a box in shares of the screen, so that one check serves
 * screens of different sizes. Both SpanOf functions produce such boxes, one by projecting points
 * of a figure through the camera and the other from the interface's layout, and the Span methods
 * compare them. A Span starts inside out, with least above most, so the first point taken in sets
 * both corners.
 */
#include "support/OnScreen.h"

#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/Layout.h"

namespace support {

using namespace engine;

namespace {

// Metres beside a bone that a body, a sleeve or a skirt still fills.
constexpr float kBodyHalfWidth = 0.17f;
// From her feet to the top of her hair.
constexpr float kHairTop = 1.62f;

}  // namespace

// The edges count as inside. An empty span passes for any ordinary bounds, and is Outside as well,
// so rule that out where it matters.
bool Span::Within(Vec2 low, Vec2 high) const {
  return glm::all(glm::greaterThanEqual(least, low)) && glm::all(glm::lessThanEqual(most, high));
}

bool Span::Holds(Vec2 point) const {
  return glm::all(glm::greaterThanEqual(point, least)) && glm::all(glm::lessThanEqual(point, most));
}

bool Span::Outside() const { return most.x < 0 || least.x > 1 || most.y < 0 || least.y > 1; }

// Strict, so boxes that only share an edge do not overlap: one ending at x = 0.5 leaves room for
// one starting there.
bool Span::Overlaps(const Span& other) const {
  return glm::all(glm::lessThan(least, other.most)) && glm::all(glm::lessThan(other.least, most));
}

playtest::Options On(const ScreenCase& screen, std::string scene, std::string dataDir) {
  return {.dataDir = std::move(dataDir),
          .scene = std::move(scene),
          .locale = screen.locale,
          .width = screen.width,
          .height = screen.height,
          .hands = screen.hands};
}

Span SpanOf(const Camera& camera, const Object& figure) {
  std::vector<Vec3> points{figure.Position(), figure.Position() + Vec3{0, kHairTop, 0}};
  for (const char* bone : {"Head", "LeftHand", "RightHand", "LeftForeArm", "RightForeArm", "LeftFoot",
                           "RightFoot", "HairBack"}) {
    // A figure without one of these bones is measured by the rest.
    if (const Object* found = figure.FindBelow(bone)) points.push_back(found->Position());
  }
  // Taken along the camera's right, so the figure is widened across the picture whichever way she
  // faces.
  const Vec3 aside = camera.Owner().Right() * kBodyHalfWidth;
  Span span;
  for (const Vec3& point : points) {
    for (const Vec3& side : {aside, -aside}) {
      const Vec2 at{camera.WorldToViewport(point + side)};
      span.least = glm::min(span.least, at);
      span.most = glm::max(span.most, at);
    }
  }
  return span;
}

Span SpanOf(playtest::Driver& driver, const Object& panel) {
  const Layout layout{driver.GetScene()};
  const Vec2 screen = driver.GetScene().Use<Screen>().Size();
  for (const UiNode& node : layout.Nodes()) {
    if (node.object != &panel) continue;
    // Pixels over the screen's size give shares: (640, 180) on 1280 by 720 becomes (0.5, 0.25).
    return {node.frame.ToScreen(Vec2{0}) / screen, node.frame.ToScreen(node.frame.size) / screen};
  }
  return {};
}

}  // namespace support
