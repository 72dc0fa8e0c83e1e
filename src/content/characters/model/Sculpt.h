// The few shapes that people are modelled from.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "content/Content.h"
#include "engine/render/MeshBuilder.h"

namespace content {

// Multiplies x to tell a figure's left from her right.
inline constexpr float kSides[] = {-1, 1};

// Rows of equally many points, joined into a smooth surface.
using Grid = std::vector<std::vector<Vertex>>;
// The colour of the patch that follows that row and column. It changes sharply from patch to patch.
using Pattern = std::function<Color(int row, int column)>;

Pattern Solid(const Color& color);
// Rows that close into rings; the surface faces outward.
void AddTube(MeshBuilder& mesh, const Grid& rings, const Pattern& pattern);
// An open surface that faces roughly that way.
void AddSheet(MeshBuilder& mesh, const Grid& rows, const Vec3& facing, const Pattern& pattern);

// A level slice of a head or a trunk.
struct Slice {
  float y;
  float halfWidth;
  float front;
  float back;
};

// An upright rounded solid, on which clothes' details and facial features can be laid.
class Hull {
 public:
  // Slices run upward. A squareness of 2 makes them ellipses.
  Hull(std::vector<Slice> slices, float squareness) : _slices(std::move(slices)), _squareness(squareness) {}

  const std::vector<Slice>& Slices() const { return _slices; }
  Slice At(float y) const;
  // Degrees count from the front toward +x. `lift` raises the point off the surface.
  Vec3 Around(float degrees, float y, float lift = 0) const;
  // The point of the front, or the back, that is seen at (x, y).
  Vec3 Front(const Vec2& point, float lift = 0) const { return Facing(1, point, lift); }
  Vec3 Facing(float zSign, const Vec2& point, float lift) const;
  Vec3 NormalAt(const Vec3& point) const;

 private:
  std::vector<Slice> _slices;
  float _squareness;
};

// The level direction that many degrees from the front toward +x.
Vec3 Bearing(float degrees);
// 0 at `from`, 1 at `to`, and level beyond them.
float Ramp(float from, float to, float value);

}  // namespace content
