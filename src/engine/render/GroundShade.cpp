#include "engine/render/GroundShade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Metres across a pixel, unless the floor is too wide for that.
constexpr float kFinestPixel = 0.125f;
constexpr float kMostPixels = 400;
constexpr int kBlurRadius = 2;
// Metres around the floor from which shade still reaches it.
constexpr float kMargin = 1;

// Metres above the floor: kerbs and rugs stay below the first, and upper storeys above the last.
constexpr float kLowestCaster = 0.1f;
constexpr float kStandingHeight = 0.3f;
constexpr float kHighestCaster = 3.6f;
// What stands on the floor is mostly thin lines from above, so it needs more weight to survive the blur.
constexpr float kStandingDepth = 2;
constexpr float kOverheadDepth = 0.7f;

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Depths of shade, with positions in pixels.
class ShadeMap {
 public:
  explicit ShadeMap(const glm::ivec2& size)
      : _size(size), _depths(static_cast<std::size_t>(size.x) * size.y) {}

  void MarkTriangle(const Vec2& a, const Vec2& b, const Vec2& c, float depth) {
    const glm::ivec2 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), 0.f);
    const glm::ivec2 high = glm::min(glm::floor(glm::max(a, glm::max(b, c))), Vec2{_size - 1});
    // Half a pixel of slack on every edge gives a wall, which has no area from above, a line.
    const float facing = Cross(b - a, c - a) < 0 ? -1 : 1;
    const auto within = [facing](const Vec2& from, const Vec2& to, const Vec2& point) {
      const Vec2 edge = to - from;
      return facing * Cross(edge, point - from) >= -(std::abs(edge.x) + std::abs(edge.y)) / 2;
    };
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 point = Vec2{x, y} + 0.5f;
        float& marked = _depths[IndexOf({x, y})];
        if (marked < depth && within(a, b, point) && within(b, c, point) && within(c, a, point))
          marked = depth;
      }
    }
  }

  void Blur(const glm::ivec2& along) {
    std::vector<float> blurred(_depths.size());
    for (int y = 0; y < _size.y; ++y) {
      for (int x = 0; x < _size.x; ++x) {
        float sum = 0;
        for (int step = -kBlurRadius; step <= kBlurRadius; ++step) {
          sum += _depths[IndexOf(glm::clamp(glm::ivec2{x, y} + along * step, glm::ivec2{0}, _size - 1))];
        }
        blurred[IndexOf({x, y})] = sum / (2 * kBlurRadius + 1);
      }
    }
    _depths = std::move(blurred);
  }

  Pixels ToPixels() const {
    Pixels pixels{_size.x, _size.y};
    for (std::size_t at = 0; at < _depths.size(); ++at) {
      pixels.bytes[4 * at + 3] = static_cast<std::uint8_t>(Clamp01(_depths[at]) * 255);
    }
    return pixels;
  }

 private:
  std::size_t IndexOf(const glm::ivec2& pixel) const {
    return static_cast<std::size_t>(pixel.y) * _size.x + pixel.x;
  }

  glm::ivec2 _size;
  std::vector<float> _depths;
};

// `room` is the space over the floor within which things shade it.
void MarkScenery(ShadeMap& map, const MeshRenderer& scenery, const Box3& room, float pixel) {
  const MeshData& mesh = scenery.mesh->Data();
  std::vector<Vec3> points;
  for (const Vertex& vertex : mesh.vertices)
    points.push_back(scenery.Owner().World().Apply(vertex.position) - room.min);

  const auto onMap = [pixel](const Vec3& point) { return Vec2{point.x, point.z} / pixel; };
  for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
    const Vec3 &a = points[mesh.indices[at]], &b = points[mesh.indices[at + 1]],
               &c = points[mesh.indices[at + 2]];
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y});
    if (top < kLowestCaster || bottom > kHighestCaster) continue;
    map.MarkTriangle(onMap(a), onMap(b), onMap(c),
                     bottom < kStandingHeight ? kStandingDepth : kOverheadDepth);
  }
}

Pixels PaintShade(const Scene& scene, const Box3& room, const glm::ivec2& size, float pixel) {
  ShadeMap map{size};
  for (const MeshRenderer* renderer : scene.FindAll<MeshRenderer>()) {
    if (renderer->isStatic && renderer->IsLive() && renderer->castsShadow && renderer->standInDistance == 0 &&
        renderer->WorldBounds().Touches(room)) {
      MarkScenery(map, *renderer, room, pixel);
    }
  }
  for (int round = 0; round < 2; ++round) {
    map.Blur({1, 0});
    map.Blur({0, 1});
  }
  return map.ToPixels();
}

}  // namespace

GroundShade GroundShade::For(const Scene& scene, const Box3& floor) {
  const Box3 room{floor.min - Vec3{kMargin, 0, kMargin}, floor.max + Vec3{kMargin, kHighestCaster, kMargin}};
  const Vec2 extent{room.Size().x, room.Size().z};
  const float pixel = std::max(kFinestPixel, std::max(extent.x, extent.y) / kMostPixels);
  const glm::ivec2 size = glm::ceil(extent / pixel);
  return {Texture::FromPainter(size.x, size.y, [=, &scene] { return PaintShade(scene, room, size, pixel); }),
          {room.min.x, room.min.z},
          Vec2{size} * pixel};
}

}  // namespace engine
