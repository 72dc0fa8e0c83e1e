#include "content/props/GuideArrow.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content::props {
namespace {

// The arrow's shape, in metres along it from its middle, and its radii.
constexpr float kTail = -0.27f;
constexpr float kNeck = 0.04f;
constexpr float kTip = 0.29f;
constexpr float kShaftRadius = 0.05f;
constexpr float kHeadRadius = 0.13f;
constexpr int kSides = 12;
constexpr float kGlow = 0.4f;
constexpr float kOutline = 0.008f;

// Degrees: the least angle between the arrow and the line of sight to it, at which its length still shows,
// and the most that its tip tilts to keep it.
constexpr float kLeastSightAngle = 55;
constexpr float kSteepestTilt = 70;
// Seen from nearly square to its side it needs no tilt; within this share of the way from there, the tilt
// eases in.
constexpr float kSideShare = 0.3f;

// A round arrow along +z, a shaft and a wide head, lit from within so that it reads in the evening too.
MeshPtr ArrowMesh(const Color& color) {
  return MeshBuilder::Lazy([color](MeshBuilder& arrow) {
    // (radius, length) along the arrow from its tail; repeated points make sharp edges.
    const std::vector<Vec2> profile{{0, kTail},
                                    {kShaftRadius, kTail},
                                    {kShaftRadius, kTail},
                                    {kShaftRadius, kNeck},
                                    {kShaftRadius, kNeck},
                                    {kHeadRadius, kNeck},
                                    {kHeadRadius, kNeck},
                                    {0, kTip}};
    // The lathe turns about y; a quarter pitch lays that along +z.
    const auto lying = arrow.At(Vec3{0}, Euler(90, 0, 0));
    arrow.Paint(color).Glow(kGlow).Lathe(Vec3{0}, profile, kSides);
  });
}

// Degrees that the tip of an arrow with this heading rises, or falls if negative, so that it shows its length
// along `sight`, the way from the eye to it: risen when it points away from the eye, so that it points up the
// picture as ground that leads away does, and fallen when it points back toward the eye.
float TipTilt(const Vec3& heading, const Vec3& sight) {
  const float along = glm::dot(sight, heading);
  const float away = along < 0 ? -1.0f : 1.0f;
  // The share of the sight that lies in the arrow's upright plane, and its angle there above the arrow.
  const float inPlane = std::hypot(along, sight.y);
  const float above = glm::degrees(std::atan2(sight.y, away * along));
  const float leastCosine = std::cos(glm::radians(kLeastSightAngle));
  const float spread = inPlane > leastCosine ? glm::degrees(std::acos(leastCosine / inPlane)) : 0;
  const float tilt = std::clamp(above + spread, 0.0f, kSteepestTilt) * Clamp01(std::abs(along) / kSideShare);
  return away * tilt;
}

// Sits on the drawn arrow, below the object that the game turns, and tilts it for the camera after the game
// has turned it.
class ReadableArrow final : public Component {
 public:
  void LateUpdate() override {
    const Camera* camera = Camera::Main(GetScene());
    const Object* pointer = Owner().Parent();
    if (!camera || !pointer) return;
    const Vec3 heading = Flat(pointer->Forward());
    if (glm::length(heading) < kLeastHeading) return;
    const Vec3 sight = Normalized(Owner().Position() - camera->Owner().Position());
    // A positive pitch lowers the tip.
    Owner().SetRotation(Euler(-TipTilt(Normalized(heading), sight), YawOf(heading), 0));
  }

 private:
  // An arrow pointing nearly straight up or down keeps the game's own turn.
  static constexpr float kLeastHeading = 0.05f;
};

}  // namespace

Object& AddGuideArrow(Object& parent, std::string name, const Vec3& at, const Color& color) {
  Object& arrow = parent.AddChild(std::move(name), at);
  auto& shape = AddMesh(arrow, "Shape", ArrowMesh(color), Material::Make({.outline = kOutline}));
  shape.castsShadow = false;
  shape.Owner().Add<ReadableArrow>();
  return arrow;
}

}  // namespace content::props
