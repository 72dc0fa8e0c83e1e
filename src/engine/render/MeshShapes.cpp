// MeshBuilder's shapes with flat faces. The round ones are in MeshLofts.cpp.
#include <algorithm>
#include <numeric>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

using Corners = std::array<std::uint32_t, 3>;

// Positive when the way from a by b to c bends anticlockwise.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
  float area = 0;
  for (std::size_t at = 2; at < outline.size(); ++at) area += Turn(outline[0], outline[at - 1], outline[at]);
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts a clockwise outline into triangles by clipping one corner after another.
std::vector<Corners> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&left](std::size_t at) {
    return Corners{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
  };
  const auto canClip = [&](const Corners& corner) {
    const Vec2 &a = outline[corner[0]], &b = outline[corner[1]], &c = outline[corner[2]];
    return Turn(a, b, c) < 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
             const Vec2& point = outline[other];
             return point != a && point != b && point != c && Turn(a, b, point) <= 0 &&
                    Turn(b, c, point) <= 0 && Turn(c, a, point) <= 0;
           });
  };

  std::vector<Corners> triangles;
  while (left.size() >= 3) {
    std::size_t at = 0;
    while (at + 1 < left.size() && !canClip(cornerAt(at))) ++at;
    triangles.push_back(cornerAt(at));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return triangles;
}

Vec3 AtHeight(const Vec2& point, float height) { return {point.x, height, point.y}; }

struct BoxSide {
  unsigned side;
  Vec3 normal;
  Vec3 up;
};
constexpr BoxSide kBoxSides[] = {{side::kLeft, {-1, 0, 0}, kUp},        {side::kRight, kRight, kUp},
                                 {side::kBottom, {0, -1, 0}, kForward}, {side::kTop, kUp, kForward},
                                 {side::kBack, {0, 0, -1}, kUp},        {side::kFront, kForward, kUp}};

}  // namespace

void MeshBuilder::AddFlatFace(const std::vector<Vertex>& corners) {
  const Vec3& origin = corners[0].position;
  Vec3 area{0};
  for (std::size_t at = 2; at < corners.size(); ++at) {
    area += glm::cross(corners[at - 1].position - origin, corners[at].position - origin);
  }
  if (glm::length(area) == 0) return;

  const std::uint32_t first = VertexCount();
  for (Vertex corner : corners) {
    corner.normal = glm::normalize(area);
    AddVertex(corner);
  }
  for (std::uint32_t at = first + 2; at < VertexCount(); ++at) AddTriangle(first, at - 1, at);
}

void MeshBuilder::AddOutwardFace(const Vec3& inside, std::vector<Vec3> corners) {
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::dot(normal, corners[0] - inside) < 0) std::ranges::reverse(corners);
  std::vector<Vertex> vertices;
  for (const Vec3& corner : corners) vertices.push_back(PenVertex(corner));
  AddFlatFace(vertices);
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  AddFlatFace({PenVertex(a), PenVertex(b), PenVertex(c)});
  return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvMin,
                               const Vec2& uvMax) {
  AddFlatFace({PenVertex(a, {uvMin.x, uvMax.y}), PenVertex(b, uvMin), PenVertex(c, {uvMax.x, uvMin.y}),
               PenVertex(d, uvMax)});
  return *this;
}

MeshBuilder& MeshBuilder::Panel(const Vec3& centre, const Vec2& size, const Vec2& uvMin, const Vec2& uvMax) {
  const Vec3 right = kRight * size.x / 2.f, up = kUp * size.y / 2.f;
  return Quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up, uvMin,
              uvMax);
}

MeshBuilder& MeshBuilder::Floor(const Vec3& centre, const Vec2& size, const Vec2& uvMin, const Vec2& uvMax) {
  const Vec3 right = kRight * size.x / 2.f, ahead = kForward * size.y / 2.f;
  const Vec3 near = centre - ahead, far = centre + ahead;
  return Quad(near - right, far - right, far + right, near + right, uvMin, uvMax);
}

MeshBuilder& MeshBuilder::Disc(const Vec3& centre, float radius, int sides) {
  std::vector<Vertex> corners;
  for (int at = 0; at < sides; ++at) {
    const Vec3 outward = Euler(0, 360.f * at / sides, 0) * kForward;
    corners.push_back(PenVertex(centre + outward * radius, Vec2{1 + outward.x, 1 - outward.z} / 2.f));
  }
  AddFlatFace(corners);
  return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline, float height) {
  const std::vector<Vec2> points = Clockwise(outline);
  const std::uint32_t first = VertexCount();
  for (const Vec2& point : points) AddPoint(AtHeight(point, height), kUp, point);
  for (const Corners& corners : Triangulate(points)) {
    AddTriangle(first + corners[0], first + corners[1], first + corners[2]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Box(const Vec3& centre, const Vec3& size, unsigned sides) {
  const Vec3 half = glm::abs(size) / 2.f;
  for (const BoxSide& face : kBoxSides) {
    if (!(sides & face.side)) continue;
    const Vec3 middle = centre + face.normal * half;
    const Vec3 right = glm::cross(face.normal, face.up) * half, up = face.up * half;
    const std::uint32_t first = AddPoint(middle - right - up, face.normal, {0, 1});
    AddPoint(middle - right + up, face.normal, {0, 0});
    AddPoint(middle + right + up, face.normal, {1, 0});
    AddPoint(middle + right - up, face.normal, {1, 1});
    AddQuad(first, first + 1, first + 2, first + 3);
  }
  return *this;
}

MeshBuilder& MeshBuilder::BoxBetween(const Vec3& corner, const Vec3& opposite, unsigned sides) {
  return Box((corner + opposite) / 2.f, opposite - corner, sides);
}

MeshBuilder& MeshBuilder::BevelledBox(const Vec3& centre, const Vec3& size, float bevel) {
  const Vec3 half = glm::abs(size) / 2.f;
  const Vec3 inner = glm::max(half - bevel, half * 0.02f);
  // Each corner of the box splits into three points, one on each of the sides that meet there.
  const auto point = [&](const Vec3& corner, int axis) {
    Vec3 reach = inner;
    reach[axis] = half[axis];
    return centre + corner * reach;
  };
  const auto across = [](Vec3 corner, int axis) {
    corner[axis] = -corner[axis];
    return corner;
  };

  for (int bits = 0; bits < 8; ++bits) {
    const Vec3 corner{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
    AddOutwardFace(centre, {point(corner, 0), point(corner, 1), point(corner, 2)});
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      if (corner[axis] < 0) {
        const Vec3 end = across(corner, axis);
        AddOutwardFace(centre, {point(corner, u), point(corner, v), point(end, v), point(end, u)});
      }
      if (corner[u] < 0 && corner[v] < 0) {
        AddOutwardFace(centre, {point(corner, axis), point(across(corner, u), axis),
                                point(across(across(corner, u), v), axis), point(across(corner, v), axis)});
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float bottom, float top) {
  if (bottom > top) std::swap(bottom, top);
  const std::vector<Vec2> points = Clockwise(outline);
  for (std::size_t at = 0; at < points.size(); ++at) {
    const Vec2 &from = points[at], &to = points[(at + 1) % points.size()];
    Quad(AtHeight(to, bottom), AtHeight(to, top), AtHeight(from, top), AtHeight(from, bottom));
  }
  Polygon(points, top);
  const Scope upsideDown = At(Vec3{0}, kNoRotation, {1, -1, 1});
  return Polygon(points, -bottom);
}

MeshBuilder& MeshBuilder::ExtrudeZ(const std::vector<Vec2>& outline, float back, float front) {
  const Scope stoodUp = At(Vec3{0}, Euler(-90, 0, 0));
  return Extrude(outline, -front, -back);
}

}  // namespace engine
