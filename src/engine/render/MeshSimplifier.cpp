#include "engine/render/MeshSimplifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <tuple>

namespace engine {
namespace {

// Metres within which corners are taken to be the same point.
constexpr float kWeldMetres = 0.0005f;
// How strongly an open edge, or one where two colours meet, holds its place against a plane of the surface;
// and how much more by the square of the contrast across it, so that a ribbon or a hair band on a plain
// ground keeps its edge longer than a shade of cloth does. An open edge counts as full contrast.
constexpr double kSeamWeight = 4;
constexpr double kContrastWeight = 30;
// Squared metres that moving a point onto one that follows wholly other bones costs, as if it left the
// surface by two centimetres: points of an arm and of the hip beside it stay apart, so both move as they did.
constexpr double kSkinCost = 0.02 * 0.02;
// A collapse is refused if it turns a triangle by more than about 70 degrees.
constexpr float kLeastTurnCosine = 0.35f;
// Colours that differ by less than this in every channel count as one.
constexpr float kSameColor = 0.02f;

// The sum of squared distances to some planes, as a symmetric 4 by 4 matrix.
struct Quadric {
  std::array<double, 10> terms{};

  static Quadric OfPlane(const Vec3& normal, float offset, double weight) {
    const double a = normal.x, b = normal.y, c = normal.z, d = offset;
    Quadric q;
    q.terms = {a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d};
    for (double& term : q.terms) term *= weight;
    return q;
  }
  Quadric& operator+=(const Quadric& other) {
    for (std::size_t i = 0; i < terms.size(); ++i) terms[i] += other.terms[i];
    return *this;
  }
  double At(const Vec3& p) const {
    const double x = p.x, y = p.y, z = p.z;
    const auto& t = terms;
    return t[0] * x * x + 2 * t[1] * x * y + 2 * t[2] * x * z + 2 * t[3] * x + t[4] * y * y +
           2 * t[5] * y * z + 2 * t[6] * y + t[7] * z * z + 2 * t[8] * z + t[9];
  }
};

bool SameColor(const Color& a, const Color& b) {
  const Vec4 gap = glm::abs(a - b);
  return std::max({gap.r, gap.g, gap.b, gap.a}) < kSameColor;
}

// From 0 for the same bones and weights to 1 for none in common.
double SkinDistance(const Skin& a, const Skin& b) {
  double apart = 0;
  const auto weightOf = [](const Skin& skin, std::uint8_t bone) {
    float weight = 0;
    for (int slot = 0; slot < 4; ++slot) {
      if (skin.bones[slot] == bone) weight += skin.weights[slot];
    }
    return weight;
  };
  for (int slot = 0; slot < 4; ++slot) {
    if (a.weights[slot] > 0) apart += std::abs(weightOf(a, a.bones[slot]) - weightOf(b, a.bones[slot]));
    if (b.weights[slot] > 0 && weightOf(a, b.bones[slot]) == 0) apart += weightOf(b, b.bones[slot]);
  }
  return apart / 2;
}

struct Point {
  Vertex vertex;
  Vec3 normalSum{0};
  Quadric quadric;
  std::vector<std::uint32_t> triangles;
  int version = 0;
  bool alive = true;
  std::vector<std::uint32_t> refused;
};

struct Triangle {
  std::array<std::uint32_t, 3> corners;
  Color color;
  bool alive = true;
};

struct Candidate {
  double cost;
  std::uint32_t from;
  std::uint32_t to;
  int version;
  bool operator>(const Candidate& other) const { return cost > other.cost; }
};

class Simplifier {
 public:
  explicit Simplifier(const FlatColoredMesh& mesh) {
    Weld(mesh);
    AddSurfaceQuadrics();
    AddSeamQuadrics();
  }

  void CollapseDownTo(int triangles) {
    for (std::uint32_t point = 0; point < _points.size(); ++point) Consider(point);
    while (_alive > triangles && !_queue.empty()) {
      const Candidate next = _queue.top();
      _queue.pop();
      Point& from = _points[next.from];
      if (!from.alive || from.version != next.version) continue;
      if (!_points[next.to].alive || !Collapse(next.from, next.to)) {
        from.refused.push_back(next.to);
        Consider(next.from);
      }
    }
  }

  MeshData Result() const {
    MeshData data;
    std::map<std::tuple<std::uint32_t, float, float, float, float>, std::uint32_t> made;
    for (const Triangle& triangle : _triangles) {
      if (!triangle.alive) continue;
      const Vec3 facing = Normalized(FaceNormal(triangle.corners));
      for (const std::uint32_t corner : triangle.corners) {
        const Color& c = triangle.color;
        const auto key = std::tuple{corner, c.r, c.g, c.b, c.a};
        auto found = made.find(key);
        if (found == made.end()) {
          Vertex vertex = _points[corner].vertex;
          const Vec3 smooth = Normalized(_points[corner].normalSum);
          vertex.normal = glm::dot(smooth, facing) > kLeastTurnCosine ? smooth : facing;
          vertex.color = c;
          found = made.emplace(key, static_cast<std::uint32_t>(data.vertices.size())).first;
          data.vertices.push_back(vertex);
          data.bounds.Include(vertex.position);
        }
        data.indices.push_back(found->second);
      }
    }
    data.sections.push_back({0, 0, static_cast<std::uint32_t>(data.indices.size())});
    return data;
  }

 private:
  void Weld(const FlatColoredMesh& mesh) {
    std::map<std::tuple<long, long, long>, std::uint32_t> welded;
    std::vector<std::uint32_t> pointOf;
    for (const Vertex& vertex : mesh.vertices) {
      const Vec3 cell = glm::round(vertex.position / kWeldMetres);
      const auto key = std::tuple{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
      auto found = welded.find(key);
      if (found == welded.end()) {
        found = welded.emplace(key, static_cast<std::uint32_t>(_points.size())).first;
        _points.push_back({.vertex = vertex});
      }
      Point& point = _points[found->second];
      point.normalSum += vertex.normal;
      point.vertex.outline = std::max(point.vertex.outline, vertex.outline);
      pointOf.push_back(found->second);
    }
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
      const std::array<std::uint32_t, 3> corners{
          pointOf[mesh.indices[first]], pointOf[mesh.indices[first + 1]], pointOf[mesh.indices[first + 2]]};
      if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2]) continue;
      const auto index = static_cast<std::uint32_t>(_triangles.size());
      _triangles.push_back({corners, mesh.colors[first / 3]});
      for (const std::uint32_t corner : corners) _points[corner].triangles.push_back(index);
    }
    _alive = static_cast<int>(_triangles.size());
  }

  Vec3 FaceNormal(const std::array<std::uint32_t, 3>& corners) const {
    const Vec3& a = _points[corners[0]].vertex.position;
    return glm::cross(_points[corners[1]].vertex.position - a, _points[corners[2]].vertex.position - a);
  }

  void AddSurfaceQuadrics() {
    for (const Triangle& triangle : _triangles) {
      const Vec3 normal = Normalized(FaceNormal(triangle.corners));
      const float offset = -glm::dot(normal, _points[triangle.corners[0]].vertex.position);
      const Quadric plane = Quadric::OfPlane(normal, offset, 1);
      for (const std::uint32_t corner : triangle.corners) _points[corner].quadric += plane;
    }
  }

  // An edge that only one triangle has, or whose two sides differ in colour, is held by a plane across it.
  void AddSeamQuadrics() {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::uint32_t>> sides;
    for (std::uint32_t index = 0; index < _triangles.size(); ++index) {
      const auto& corners = _triangles[index].corners;
      for (int edge = 0; edge < 3; ++edge) {
        const std::uint32_t a = corners[edge], b = corners[(edge + 1) % 3];
        sides[{std::min(a, b), std::max(a, b)}].push_back(index);
      }
    }
    for (const auto& [edge, triangles] : sides) {
      const bool seam = triangles.size() == 1 || std::ranges::any_of(triangles, [&](std::uint32_t other) {
                          return !SameColor(_triangles[other].color, _triangles[triangles.front()].color);
                        });
      if (!seam) continue;
      const Vec3& a = _points[edge.first].vertex.position;
      const Vec3 along = _points[edge.second].vertex.position - a;
      float contrast = triangles.size() == 1 ? 1.f : 0.f;
      for (const std::uint32_t side : triangles) {
        const Vec4 gap = glm::abs(_triangles[side].color - _triangles[triangles.front()].color);
        contrast = std::max({contrast, gap.r, gap.g, gap.b});
      }
      const double weight = kSeamWeight * (1 + kContrastWeight * contrast * contrast);
      for (const std::uint32_t side : triangles) {
        const Vec3 across = Normalized(glm::cross(along, Normalized(FaceNormal(_triangles[side].corners))));
        const Quadric plane = Quadric::OfPlane(across, -glm::dot(across, a), weight);
        _points[edge.first].quadric += plane;
        _points[edge.second].quadric += plane;
      }
    }
  }

  std::vector<std::uint32_t> Neighbours(std::uint32_t point) {
    std::vector<std::uint32_t> found;
    std::erase_if(_points[point].triangles, [&](std::uint32_t index) { return !_triangles[index].alive; });
    for (const std::uint32_t index : _points[point].triangles) {
      for (const std::uint32_t corner : _triangles[index].corners) {
        if (corner != point && std::ranges::find(found, corner) == found.end()) found.push_back(corner);
      }
    }
    return found;
  }

  double Cost(std::uint32_t from, std::uint32_t to) const {
    Quadric both = _points[from].quadric;
    both += _points[to].quadric;
    return both.At(_points[to].vertex.position) +
           kSkinCost * SkinDistance(_points[from].vertex.skin, _points[to].vertex.skin);
  }

  // Queues the cheapest way to remove this point.
  void Consider(std::uint32_t point) {
    double best = std::numeric_limits<double>::infinity();
    std::uint32_t target = point;
    for (const std::uint32_t other : Neighbours(point)) {
      if (std::ranges::find(_points[point].refused, other) != _points[point].refused.end()) continue;
      const double cost = Cost(point, other);
      if (cost < best) {
        best = cost;
        target = other;
      }
    }
    if (target != point) _queue.push({best, point, target, _points[point].version});
  }

  // Moves `from` onto `to`, unless a triangle would turn over.
  bool Collapse(std::uint32_t from, std::uint32_t to) {
    Point& gone = _points[from];
    for (const std::uint32_t index : gone.triangles) {
      const Triangle& triangle = _triangles[index];
      if (!triangle.alive || std::ranges::find(triangle.corners, to) != triangle.corners.end()) continue;
      std::array<std::uint32_t, 3> moved = triangle.corners;
      std::ranges::replace(moved, from, to);
      const Vec3 before = Normalized(FaceNormal(triangle.corners));
      const Vec3 after = Normalized(FaceNormal(moved));
      if (glm::dot(before, after) < kLeastTurnCosine) return false;
    }

    Point& kept = _points[to];
    for (const std::uint32_t index : gone.triangles) {
      Triangle& triangle = _triangles[index];
      if (!triangle.alive) continue;
      if (std::ranges::find(triangle.corners, to) != triangle.corners.end()) {
        triangle.alive = false;
        --_alive;
        continue;
      }
      std::ranges::replace(triangle.corners, from, to);
      kept.triangles.push_back(index);
    }
    gone.alive = false;
    kept.quadric += gone.quadric;
    for (const std::uint32_t changed : Neighbours(to)) Reconsider(changed);
    Reconsider(to);
    return true;
  }

  void Reconsider(std::uint32_t point) {
    ++_points[point].version;
    _points[point].refused.clear();
    Consider(point);
  }

  std::vector<Point> _points;
  std::vector<Triangle> _triangles;
  int _alive = 0;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> _queue;
};

}  // namespace

MeshData Simplify(const FlatColoredMesh& mesh, int triangles) {
  Simplifier simplifier{mesh};
  simplifier.CollapseDownTo(triangles);
  return simplifier.Result();
}

}  // namespace engine
