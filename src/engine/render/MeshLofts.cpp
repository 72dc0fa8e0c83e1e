// MeshBuilder's round shapes: everything that is a skin stretched over rings.
#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

using Ring = std::vector<Vertex>;

// The vertex in the middle of a ring, which takes after its first point.
Vertex Hub(const Ring& ring) {
  Vertex hub = ring.front();
  hub.position = Vec3{0};
  for (const Vertex& point : ring) hub.position += point.position / static_cast<float>(ring.size());
  return hub;
}

bool FacesInward(const std::vector<Ring>& rings) {
  float outwardness = 0;
  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    const Ring &ring = rings[row], &next = rings[row + 1];
    const Vec3 middle = (Hub(ring).position + Hub(next).position) / 2.f;
    for (std::size_t at = 0; at < ring.size(); ++at) {
      const std::size_t after = (at + 1) % ring.size();
      const Vec3 normal =
          glm::cross(next[at].position - ring[after].position, next[after].position - ring[at].position);
      const Vec3 centre =
          (ring[at].position + ring[after].position + next[at].position + next[after].position) / 4.f;
      outwardness += glm::dot(normal, centre - middle);
    }
  }
  return outwardness < 0;
}

Vec3 AroundY(float turns) { return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)}; }

// The outward direction at a point of a lathe's profile, as (away from the axis, up).
Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t at) {
  const auto direction = [](const Vec2& step) { return Vec2{Normalized(Vec3{step, 0})}; };
  Vec2 along{0};
  if (at > 0) along += direction(profile[at] - profile[at - 1]);
  if (at + 1 < profile.size()) along += direction(profile[at + 1] - profile[at]);
  return {along.y, -along.x};
}

}  // namespace

MeshBuilder& MeshBuilder::LoftVertices(const std::vector<Ring>& rings, const LoftOptions& options) {
  if (rings.size() < 2) return *this;
  const bool flipped = options.closed && FacesInward(rings);
  const bool smooth = options.shading == Shading::kSmooth;
  const auto points = static_cast<std::uint32_t>(rings[0].size());
  const std::uint32_t spans = options.closed ? points : points - 1;
  const std::uint32_t first = VertexCount();
  const auto spanEnds = [&](std::uint32_t span) {
    return flipped ? std::pair{(span + 1) % points, span} : std::pair{span, (span + 1) % points};
  };

  if (smooth) {
    for (const Ring& ring : rings) {
      for (const Vertex& point : ring) AddVertex(point);
    }
  }
  for (std::uint32_t row = 0; row + 1 < rings.size(); ++row) {
    const std::uint32_t here = first + row * points, next = here + points;
    for (std::uint32_t span = 0; span < spans; ++span) {
      const auto [from, to] = spanEnds(span);
      if (smooth) {
        AddQuad(here + from, next + from, next + to, here + to);
      } else {
        AddFlatFace({rings[row][from], rings[row + 1][from], rings[row + 1][to], rings[row][to]});
      }
    }
  }
  if (smooth) SmoothNormals(first);

  const Vertex startHub = Hub(rings.front()), endHub = Hub(rings.back());
  for (std::uint32_t span = 0; span < spans; ++span) {
    const auto [from, to] = spanEnds(span);
    if (options.capStart) AddFlatFace({startHub, rings.front()[from], rings.front()[to]});
    if (options.capEnd) AddFlatFace({endHub, rings.back()[to], rings.back()[from]});
  }
  return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options) {
  std::vector<Ring> vertices(rings.size());
  for (std::size_t row = 0; row < rings.size(); ++row) {
    for (std::size_t at = 0; at < rings[row].size(); ++at) {
      const Vec2 uv = Vec2{at, row} / glm::max(Vec2{rings[row].size() - 1, rings.size() - 1}, 1.f);
      vertices[row].push_back(PenVertex(rings[row][at], uv));
    }
  }
  return LoftVertices(vertices, options);
}

MeshBuilder& MeshBuilder::Lathe(const Vec3& base, const std::vector<Vec2>& profile, int sides,
                                Shading shading) {
  // The seam is made twice, so that a picture can wrap all the way round.
  const auto columns = static_cast<std::uint32_t>(sides + 1);
  std::vector<Ring> rings(profile.size());
  for (std::size_t row = 0; row < profile.size(); ++row) {
    const Vec2 normal = ProfileNormal(profile, row);
    const float down = 1 - static_cast<float>(row) / static_cast<float>(profile.size() - 1);
    for (int column = 0; column <= sides; ++column) {
      const Vec3 outward = AroundY(static_cast<float>(column % sides) / sides);
      rings[row].push_back(PenVertex(base + outward * profile[row].x + kUp * profile[row].y,
                                     {static_cast<float>(column) / sides, down}));
      rings[row].back().normal = outward * normal.x + kUp * normal.y;
    }
  }
  if (shading == Shading::kFlat) return LoftVertices(rings, {.closed = false, .shading = shading});

  for (std::size_t row = 0; row < rings.size(); ++row) {
    const std::uint32_t here = VertexCount();
    for (const Vertex& point : rings[row]) AddVertex(point);
    for (std::uint32_t at = here; row > 0 && at + 1 < here + columns; ++at) {
      AddQuad(at - columns, at, at + 1, at + 1 - columns);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Cone(const Vec3& base, float radius, float topRadius, float height, int sides) {
  Lathe(base, {{radius, 0}, {topRadius, height}}, sides);
  // A disc starts at +z and a lathe at +x: the quarter turn makes their corners meet.
  const Scope turned = At(base, 90);
  Disc(kUp * height, topRadius, sides);
  const Scope upsideDown = At(Vec3{0}, Euler(0, 0, 180));
  return Disc(Vec3{0}, radius, sides);
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& base, float radius, float height, int sides) {
  return Cone(base, radius, radius, height, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(const Vec3& centre, const Vec3& radii, int sides, int rings,
                                    Shading shading) {
  std::vector<Vec2> profile{{0, -1}};
  for (int ring = 1; ring < rings; ++ring) {
    profile.emplace_back(std::sin(kPi * ring / rings), -std::cos(kPi * ring / rings));
  }
  profile.emplace_back(0, 1);
  const Scope stretched = At(centre, kNoRotation, radii);
  return Lathe(Vec3{0}, profile, sides, shading);
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& centre, float radius, int sides, int rings) {
  return Ellipsoid(centre, Vec3{radius}, sides, rings);
}

MeshBuilder& MeshBuilder::Rod(const Vec3& from, const Vec3& to, float radius, int sides) {
  const Scope aimed = At(from, FromToRotation(kUp, to - from));
  return Cylinder(Vec3{0}, radius, Distance(from, to), sides);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
  std::vector<std::vector<Vec3>> rings(path.size());
  // Each ring turns as little as it can from the one before, so that the tube never twists.
  Quat frame = kNoRotation;
  for (std::size_t at = 0; at < path.size(); ++at) {
    const Vec3 along = path[std::min(at + 1, path.size() - 1)] - path[at > 0 ? at - 1 : 0];
    frame = FromToRotation(frame * kUp, along) * frame;
    const float radius = radii[std::min(at, radii.size() - 1)];
    for (int point = 0; point < sides; ++point) {
      rings[at].push_back(path[at] + frame * AroundY(static_cast<float>(point) / sides) * radius);
    }
  }
  return Loft(rings, {.capStart = true, .capEnd = true});
}

}  // namespace engine
