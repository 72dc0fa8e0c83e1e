/*
 * Turns grids of vertices into smoothly shaded quads, and finds points and normals on an upright
 * solid given as level slices. AddTube and AddSheet cut a grid into patches, let the patches vote
 * by area on which side is the outside, and then add vertices and quads turned that way. Callers
 * may therefore list rows and columns in either direction. Hull adds nothing to a mesh itself: it
 * blends two slices at a height and rounds the result, so that its points can be put into grids.
 */
#include "content/characters/model/Sculpt.h"

#include <array>
#include <cmath>

namespace content {
namespace {

struct Corner {
  int row;
  int column;
};

// One patch of a grid.
struct Patch {
  std::array<Corner, 4> corners;
  Vec3 centre;
  // As long as twice the patch's area.
  Vec3 normal;
};

// A closed grid gets one more patch in each row, from the last column back to column 0. There must
// be at least one row, and the length of the first is taken to hold for all of them.
std::vector<Patch> PatchesOf(const Grid& grid, bool closed) {
  const int rows = static_cast<int>(grid.size());
  const int columns = static_cast<int>(grid.front().size());
  std::vector<Patch> patches;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
      const int next = (column + 1) % columns;
      const Vec3 a = grid[row][column].position, b = grid[row + 1][column].position;
      const Vec3 c = grid[row + 1][next].position, d = grid[row][next].position;
      patches.push_back({{{{row, column}, {row + 1, column}, {row + 1, next}, {row, next}}},
                         (a + b + c + d) / 4.0f,
                         glm::cross(c - a, d - b)});
    }
  }
  return patches;
}

// Patches of one colour share their vertices, which keeps skinning cheap.
void AddPatches(MeshBuilder& mesh, const Grid& grid, const std::vector<Patch>& patches, bool flip,
                const Pattern& pattern) {
  struct Point {
    Vec3 normal{0};
    std::vector<std::pair<Color, std::uint32_t>> vertices;
  };
  // Gathers the normals of the patches around each grid point. Points that merely coincide, as at
  // a pole, stay separate entries and are not smoothed together.
  std::vector points(grid.size(), std::vector<Point>(grid.front().size()));
  constexpr float kSquareMillimetres = 1e6f;
  for (const Patch& patch : patches) {
    // Every patch counts equally here, whatever its size. The scale only lengthens the normal: a
    // patch of 1 cm by 1 cm has one of 0.0002, which becomes 200 before it is normalized.
    const Vec3 normal = Normalized(patch.normal * (flip ? -kSquareMillimetres : kSquareMillimetres));
    for (const Corner& corner : patch.corners) points[corner.row][corner.column].normal += normal;
  }

  const auto vertexAt = [&](const Corner& corner, const Color& color) {
    Point& point = points[corner.row][corner.column];
    // Where two colours meet, a point gets two vertices with the same normal, so the colour breaks
    // sharply while the shading runs on.
    for (const auto& [known, index] : point.vertices) {
      if (known == color) return index;
    }
    Vertex vertex = grid[corner.row][corner.column];
    vertex.normal = Normalized(point.normal);
    // The pattern tints the vertex's own colour and does not replace it. Vertices left white show
    // the pattern alone.
    vertex.color *= color;
    return point.vertices.emplace_back(color, mesh.AddVertex(vertex)).second;
  };
  for (const Patch& patch : patches) {
    const Color color = pattern(patch.corners[0].row, patch.corners[0].column);
    std::array<std::uint32_t, 4> at{};
    for (int i = 0; i < 4; ++i) at[i] = vertexAt(patch.corners[i], color);
    // Swapping corners 1 and 3 turns the quad over, to agree with the normals negated above.
    mesh.AddQuad(at[0], at[flip ? 3 : 1], at[2], at[flip ? 1 : 3]);
  }
}

Vec3 CentreOf(const std::vector<Vertex>& ring) {
  Vec3 sum{0};
  for (const Vertex& vertex : ring) sum += vertex.position;
  return sum / static_cast<float>(ring.size());
}

}  // namespace

Pattern Solid(const Color& color) {
  return [color](int, int) { return color; };
}

void AddTube(MeshBuilder& mesh, const Grid& rings, const Pattern& pattern) {
  const std::vector<Patch> patches = PatchesOf(rings, true);
  float outward = 0;
  // Each patch votes for the side its normal takes, seen from the middle of its two rings and
  // weighted by area. Rows that turn inward, such as the inside of a cuff, are outvoted, and the
  // tube flips as a whole.
  for (const Patch& patch : patches) {
    const int row = patch.corners[0].row;
    outward +=
        glm::dot(patch.normal, patch.centre - (CentreOf(rings[row]) + CentreOf(rings[row + 1])) / 2.0f);
  }
  AddPatches(mesh, rings, patches, outward < 0, pattern);
}

void AddSheet(MeshBuilder& mesh, const Grid& rows, const Vec3& facing, const Pattern& pattern) {
  const std::vector<Patch> patches = PatchesOf(rows, false);
  float agreement = 0;
  // Only the sign of the sum matters, so `facing` need not have unit length.
  for (const Patch& patch : patches) agreement += glm::dot(patch.normal, facing);
  AddPatches(mesh, rows, patches, agreement < 0, pattern);
}

Slice Hull::At(float y) const {
  // Needs at least two slices, with y rising from each to the next. Heights beyond either end get
  // the end slice's measures, because Ramp levels off there.
  std::size_t above = 1;
  while (above + 1 < _slices.size() && _slices[above].y < y) ++above;
  const Slice& low = _slices[above - 1];
  const Slice& high = _slices[above];
  const float t = Ramp(low.y, high.y, y);
  return {y, Lerp(low.halfWidth, high.halfWidth, t), Lerp(low.front, high.front, t),
          Lerp(low.back, high.back, t)};
}

Vec3 Hull::Around(float degrees, float y, float lift) const {
  const Slice slice = At(y);
  const Vec3 bearing = Bearing(degrees);
  // Stretches the bearing onto a superellipse of unit radius. This is 1 for a squareness of 2; for
  // 2.3 at 45 degrees it is about 1.046, so the corners stand out 5% beyond an ellipse's.
  const float reach =
      std::pow(std::pow(std::abs(bearing.x), _squareness) + std::pow(std::abs(bearing.z), _squareness),
               -1 / _squareness);
  const Vec3 radii{slice.halfWidth, 0, (slice.front - slice.back) / 2};
  // The lift acts along the level bearing and not along the surface's normal, so the point keeps
  // its height.
  return Vec3{0, y, (slice.front + slice.back) / 2} + bearing * (radii * reach + lift);
}

Vec3 Hull::Facing(float zSign, const Vec2& point, float lift) const {
  const Slice slice = At(point.y);
  // Beyond the slice's edge this stops at 1 and the depth at 0, which leaves the point midway
  // between front and back.
  const float across = Clamp01(std::abs(point.x) / slice.halfWidth);
  const float depth = std::pow(1 - std::pow(across, _squareness), 1 / _squareness);
  const Vec3 onSurface{point, (slice.front + slice.back + zSign * depth * (slice.front - slice.back)) / 2};
  return onSurface + NormalAt(onSurface) * lift;
}

Vec3 Hull::NormalAt(const Vec3& point) const {
  // This is 1 on the surface, less inside and more outside, so its steepest rise points outward.
  // It also changes with y, which tilts the normal where the solid widens or narrows.
  const auto height = [this](const Vec3& at) {
    const Slice slice = At(at.y);
    const float z = (2 * at.z - slice.front - slice.back) / (slice.front - slice.back);
    return std::pow(std::abs(at.x / slice.halfWidth), _squareness) + std::pow(std::abs(z), _squareness);
  };
  constexpr float kStep = 0.004f;
  const auto slope = [&](const Vec3& axis) {
    return height(point + axis * kStep) - height(point - axis * kStep);
  };
  return Normalized({slope(kRight), slope(kUp), slope(kForward)});
}

Vec3 Bearing(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

float Ramp(float from, float to, float value) { return Clamp01((value - from) / (to - from)); }

}  // namespace content
