#include "support/FlatOverlaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"

namespace support {
namespace {

using namespace engine;

// Metres: the gap that the 24-bit depth buffer no longer resolves at about fifty metres' distance.
constexpr float kOnePlane = 0.002f;
// How far apart, as a dot product of normals, faces in one plane may be turned.
constexpr float kParallel = 0.9999f;
// Square metres, and metres across: slivers where edges meet are too small or too thin to see.
constexpr float kLeastArea = 0.001f;
constexpr float kThinnest = 0.003f;
// Colour and glow, from 0 to 1, that nobody tells apart.
constexpr float kAlike = 0.02f;
// Metres and normal parts: the cells in which faces that may share a plane are gathered.
constexpr float kDistanceCell = 0.25f;
constexpr float kNormalCell = 0.1f;
constexpr float kNormalSlack = 0.015f;

// A renderer, and when it is drawn.
struct Source {
  std::string path;
  float nearest = 0;
  float farthest = std::numeric_limits<float>::infinity();
  const LodGroup* group = nullptr;
  int level = -1;
};

struct Face {
  std::array<Vec3, 3> corners;
  Vec3 normal;
  Vec3 low, high;
  int source;
  bool bothSides;
  // How it is drawn: where two faces in one plane are drawn alike, nobody sees which of them wins.
  const Material* material;
  Vec4 look;
};

std::string PathOf(const Object& object) {
  std::string path = object.Name();
  for (const Object* above = object.Parent(); above; above = above->Parent())
    path = above->Name() + "/" + path;
  return path;
}

Source SourceOf(const MeshRenderer& renderer) {
  Source source{PathOf(renderer.Owner())};
  source.nearest = renderer.standInDistance;
  if (renderer.drawDistance > 0) source.farthest = renderer.drawDistance;
  source.group = renderer.GetLodGroup();
  if (source.group) {
    const auto& levels = source.group->Levels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
      for (const Ref<Renderable>& member : levels[level].renderers) {
        if (member.Get() == &renderer) source.level = static_cast<int>(level);
      }
    }
  }
  return source;
}

// Never on screen together: one stands in for the other beyond a distance, or they are levels of one group.
bool ShownTogether(const Source& first, const Source& second) {
  if (std::max(first.nearest, second.nearest) >= std::min(first.farthest, second.farthest)) return false;
  return !(first.group && first.group == second.group && first.level != second.level);
}

void Gather(const MeshRenderer& renderer, int source, std::vector<Face>& faces) {
  const MeshData& data = renderer.mesh->Data();
  const Transform& world = renderer.Owner().World();
  for (const MeshData::Section& section : data.sections) {
    const Material& material = *renderer.MaterialAt(section.material);
    if (material.onSurface) continue;
    for (std::uint32_t at = section.first; at + 2 < section.first + section.count; at += 3) {
      Face face{.source = source, .bothSides = material.doubleSided, .material = &material, .look = Vec4{0}};
      for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = data.vertices[data.indices[at + corner]];
        face.corners[corner] = world.Apply(vertex.position);
        face.look += Vec4{Vec3{vertex.color * renderer.tint}, vertex.glow} / 3.f;
      }
      const Vec3 across = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
      const float length = glm::length(across);
      if (length < 2 * kLeastArea) continue;
      face.normal = across / length;
      face.low = glm::min(glm::min(face.corners[0], face.corners[1]), face.corners[2]);
      face.high = glm::max(glm::max(face.corners[0], face.corners[1]), face.corners[2]);
      faces.push_back(face);
    }
  }
}

// The plane's normal turned so that its largest part is positive: faces back to back share it.
Vec3 Unsigned(const Vec3& normal) {
  const Vec3 size = glm::abs(normal);
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  return normal[axis] < 0 ? -normal : normal;
}

// The cells whose span comes within `slack` of the value.
std::vector<int> CellsNear(float value, float cell, float slack) {
  const int low = static_cast<int>(std::floor((value - slack) / cell));
  const int high = static_cast<int>(std::floor((value + slack) / cell));
  std::vector<int> cells;
  for (int at = low; at <= high; ++at) cells.push_back(at);
  return cells;
}

std::uint64_t Key(int x, int y, int z, int distance) {
  const auto part = [](int value, int shift) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)) << shift;
  };
  return part(x, 48) | part(y, 32) | part(z, 16) | part(distance, 0);
}

// Every cell of plane space that the face's plane lies near.
std::vector<std::uint64_t> CellsOf(const Face& face) {
  const Vec3 normal = Unsigned(face.normal);
  const float distance = glm::dot(normal, face.corners[0]);
  std::vector<std::uint64_t> keys;
  for (const int x : CellsNear(normal.x, kNormalCell, kNormalSlack)) {
    for (const int y : CellsNear(normal.y, kNormalCell, kNormalSlack)) {
      for (const int z : CellsNear(normal.z, kNormalCell, kNormalSlack)) {
        for (const int d : CellsNear(distance, kDistanceCell, kOnePlane)) keys.push_back(Key(x, y, z, d));
      }
    }
  }
  return keys;
}

bool InOnePlane(const Face& first, const Face& second) {
  if (std::abs(glm::dot(first.normal, second.normal)) < kParallel) return false;
  return std::ranges::all_of(second.corners, [&](const Vec3& corner) {
    return std::abs(glm::dot(first.normal, corner - first.corners[0])) < kOnePlane;
  });
}

bool BoxesMeet(const Face& first, const Face& second) {
  return glm::all(glm::lessThanEqual(first.low, second.high + kOnePlane)) &&
         glm::all(glm::lessThanEqual(second.low, first.high + kOnePlane));
}

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// The part of the polygon on the left of the edge from `from` to `to`.
std::vector<Vec2> ClipBy(const std::vector<Vec2>& polygon, const Vec2& from, const Vec2& to) {
  std::vector<Vec2> kept;
  const auto side = [&](const Vec2& point) { return Cross(to - from, point - from); };
  for (std::size_t at = 0; at < polygon.size(); ++at) {
    const Vec2& here = polygon[at];
    const Vec2& next = polygon[(at + 1) % polygon.size()];
    const float hereSide = side(here), nextSide = side(next);
    if (hereSide >= 0) kept.push_back(here);
    if ((hereSide >= 0) != (nextSide >= 0))
      kept.push_back(here + (next - here) * (hereSide / (hereSide - nextSide)));
  }
  return kept;
}

struct Shared {
  float area = 0;
  Vec3 middle{0};
};

// What two faces in one plane cover of each other, worked out in the first one's plane.
Shared SharedArea(const Face& first, const Face& second) {
  const Vec3 u = glm::normalize(first.corners[1] - first.corners[0]);
  const Vec3 v = glm::cross(first.normal, u);
  const Vec3 origin = first.corners[0];
  const auto flat = [&](const Vec3& point) {
    return Vec2{glm::dot(point - origin, u), glm::dot(point - origin, v)};
  };
  std::vector<Vec2> outline{flat(first.corners[0]), flat(first.corners[1]), flat(first.corners[2])};
  if (Cross(outline[1] - outline[0], outline[2] - outline[0]) < 0) std::swap(outline[1], outline[2]);
  std::vector<Vec2> piece{flat(second.corners[0]), flat(second.corners[1]), flat(second.corners[2])};
  for (std::size_t edge = 0; edge < 3 && !piece.empty(); ++edge)
    piece = ClipBy(piece, outline[edge], outline[(edge + 1) % 3]);
  Shared shared;
  if (piece.size() < 3) return shared;
  Vec2 centre{0};
  float longest = 0;
  for (std::size_t at = 0; at < piece.size(); ++at)
    longest = std::max(longest, glm::length(piece[(at + 1) % piece.size()] - piece[at]));
  for (std::size_t at = 1; at + 1 < piece.size(); ++at) {
    const float part = Cross(piece[at] - piece[0], piece[at + 1] - piece[0]) / 2;
    shared.area += part;
    centre += part * (piece[0] + piece[at] + piece[at + 1]) / 3.f;
  }
  // Faces back to back wind the other way in this plane.
  if (shared.area == 0) return shared;
  centre /= shared.area;
  shared.area = std::abs(shared.area);
  if (shared.area < kThinnest * longest) shared.area = 0;
  shared.middle = origin + u * centre.x + v * centre.y;
  return shared;
}

bool DrawnAlike(const Face& first, const Face& second) {
  return first.material == second.material &&
         glm::all(glm::lessThan(glm::abs(first.look - second.look), Vec4{kAlike}));
}

bool Fight(const Face& first, const Face& second) {
  if (DrawnAlike(first, second)) return false;
  const bool sameWay = glm::dot(first.normal, second.normal) > 0;
  return (sameWay || first.bothSides || second.bothSides) && InOnePlane(first, second) &&
         BoxesMeet(first, second);
}

}  // namespace

std::vector<FlatOverlap> FindFlatOverlaps(const Scene& scene) {
  std::vector<Source> sources;
  std::vector<Face> faces;
  for (Component* component : scene.AllOf(TypeOf<MeshRenderer>())) {
    const auto& renderer = static_cast<const MeshRenderer&>(*component);
    if (!renderer.isStatic || !renderer.Owner().IsActive() || !renderer.IsEnabled() || !renderer.mesh)
      continue;
    sources.push_back(SourceOf(renderer));
    Gather(renderer, static_cast<int>(sources.size()) - 1, faces);
  }
  std::unordered_map<std::uint64_t, std::vector<int>> cells;
  for (std::size_t face = 0; face < faces.size(); ++face) {
    for (const std::uint64_t key : CellsOf(faces[face])) cells[key].push_back(static_cast<int>(face));
  }
  std::map<std::pair<int, int>, FlatOverlap> pairs;
  std::map<std::pair<int, int>, float> largest;
  std::unordered_set<std::uint64_t> seen;
  for (auto& [key, members] : cells) {
    // Swept along the axis that runs most nearly in their plane.
    const Vec3 across = glm::abs(faces[members.front()].normal);
    const int axis = across.x <= across.y && across.x <= across.z ? 0 : (across.y <= across.z ? 1 : 2);
    std::ranges::sort(members, {}, [&](int face) { return faces[face].low[axis]; });
    for (std::size_t at = 0; at < members.size(); ++at) {
      const Face& first = faces[members[at]];
      for (std::size_t next = at + 1; next < members.size(); ++next) {
        const Face& second = faces[members[next]];
        if (second.low[axis] > first.high[axis] + kOnePlane) break;
        if (!Fight(first, second) || !ShownTogether(sources[first.source], sources[second.source])) continue;
        const auto [low, high] = std::minmax(members[at], members[next]);
        if (!seen.insert(static_cast<std::uint64_t>(low) << 32 | static_cast<std::uint32_t>(high)).second)
          continue;
        const Shared shared = SharedArea(first, second);
        if (shared.area < kLeastArea) continue;
        const auto owners = std::minmax(first.source, second.source);
        FlatOverlap& overlap = pairs[owners];
        overlap.first = sources[owners.first].path;
        overlap.second = sources[owners.second].path;
        overlap.area += shared.area;
        if (shared.area > largest[owners]) {
          largest[owners] = shared.area;
          overlap.at = shared.middle;
          overlap.facing = first.source == owners.first ? first.normal : second.normal;
        }
      }
    }
  }
  std::vector<FlatOverlap> found;
  for (auto& [owners, overlap] : pairs) found.push_back(std::move(overlap));
  std::ranges::sort(found, std::greater{}, &FlatOverlap::area);
  return found;
}

std::string Describe(const FlatOverlap& overlap) {
  return fmt::format("{} and {}: {:.3f} m2 at {:.2f}, {:.2f}, {:.2f} facing {:.1f}, {:.1f}, {:.1f}",
                     overlap.first, overlap.second, overlap.area, overlap.at.x, overlap.at.y, overlap.at.z,
                     overlap.facing.x, overlap.facing.y, overlap.facing.z);
}

}  // namespace support
