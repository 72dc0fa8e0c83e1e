/*
 * Finds a way across the mesh and keeps it up to date while its owner walks. Plan snaps both ends
 * to the mesh, searches for a chain of polygons and hands it to a Detour corridor, from which the
 * corners to walk to are drawn. MoveToward then advances the corridor and Retarget shifts its end,
 * both renewing the corners. `_searched` holds the corridor as it was at the last full corner
 * search, which tells whether the far corners still hold.
 */
#include "engine/navigation/NavRoute.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
constexpr int kMostCorners = 64;

Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace

NavQuery::NavQuery(std::shared_ptr<const dtNavMesh> mesh) : _mesh(std::move(mesh)) {
  // The query keeps a bare pointer to the mesh, which is why `_mesh` shares ownership of it. Over
  // a null mesh it stays uninitialised, and Nearest answers before touching it.
  if (_mesh) detour.init(_mesh.get(), kSearchNodes);
}

std::optional<NavPoint> NavQuery::Nearest(const Vec3& point, const Vec3& reach) const {
  if (!_mesh) return std::nullopt;
  NavPoint found;
  detour.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
  // Detour reports success even when the box holds no polygon, so the reference tells: 0 is none.
  return found.polygon ? std::optional{found} : std::nullopt;
}

std::optional<NavPoint> NavQuery::Snap(const Vec3& point) const {
  // The reach is half the box, so the last one is 12 by 8 by 12 metres. A point already on the
  // mesh is found in the first, which has the fewest polygons to look through.
  for (const Vec3& reach : {Vec3{1, 0.5f, 1}, Vec3{2, 1.6f, 2}, Vec3{6, 4, 6}}) {
    if (const auto found = Nearest(point, reach)) return found;
  }
  return std::nullopt;
}

// One more than the longest path, because setCorridor asserts that the path is shorter than the
// corridor's capacity.
NavRoute::NavRoute() { _corridor.init(kLongestPath + 1); }

void NavRoute::Plan(NavQuery& query, const Vec3& from, const Vec3& to) {
  // Clearing first means that a plan that fails leaves no old route behind.
  Clear();
  const auto start = query.Snap(from);
  auto end = query.Snap(to);
  if (!start || !end) return;

  std::array<dtPolyRef, kLongestPath> path;
  int count = 0;
  query.detour.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &query.filter,
                        path.data(), &count, kLongestPath);
  if (count == 0) return;
  // When the goal is out of reach, findPath still returns the way to the polygon nearest to it, so
  // the end moves to the point of that polygon closest to the goal.
  _complete = path[count - 1] == end->polygon;
  if (!_complete) query.detour.closestPointOnPoly(path[count - 1], &to.x, &end->position.x, nullptr);
  // reset places the walker, and setCorridor adds the target and the polygons but leaves that
  // position alone, so both are needed.
  _corridor.reset(start->polygon, &start->position.x);
  _corridor.setCorridor(&end->position.x, path.data(), count);
  _lastShortcut = start->position;
  FindCorners(query);
}

bool NavRoute::Retarget(NavQuery& query, const Vec3& to) {
  constexpr float kCloseBy = 1;
  constexpr float kReached = 0.2f;
  // An incomplete route ends short of its goal, so there is no target to shift: it takes a new
  // plan.
  if (!Exists() || !_complete || Distance(_corners.back(), to) > kCloseBy) return false;
  _corridor.moveTargetPosition(&to.x, &query.detour, &query.filter);
  FindCorners(query);
  // The target slides over the mesh and stops at walls. If it was asked to go 0.8 and stopped 0.5
  // short, this is false and the caller has to plan anew. Height is left out, since mesh and floor
  // differ in it.
  return glm::length(Flat(_corners.back() - to)) < kReached;
}

void NavRoute::MoveToward(NavQuery& query, const Vec3& point) {
  _corridor.movePosition(&point.x, &query.detour, &query.filter);
  // The search goes by polygons, whose borders make needless bends on open ground: cut across them.
  constexpr float kShortcutEvery = 0.5f;
  constexpr float kShortcutRange = 20;
  // With a single corner left the way is already straight. The half metre between tries spares a
  // ray cast at each step.
  if (_corners.size() > 1 && Distance(Position(), _lastShortcut) > kShortcutEvery) {
    _corridor.optimizePathVisibility(&_corners[1].x, kShortcutRange, &query.detour, &query.filter);
    _lastShortcut = Position();
    // The shortcut may have replaced polygons in the corridor, so the corners are all searched
    // again.
    FindCorners(query);
    return;
  }
  if (!FindNearCorners(query)) FindCorners(query);
}

Vec3 NavRoute::Position() const { return ToVec3(_corridor.getPos()); }

float NavRoute::Length() const {
  float length = 0;
  Vec3 from = Position();
  for (const Vec3& corner : _corners) {
    // Measured on the ground: from (0, 0, 0) by (3, 0, 0) to (3, 2, 4) is 3 + 4 = 7, whatever the
    // climb.
    length += glm::length(Flat(corner - from));
    from = corner;
  }
  return length;
}

void NavRoute::FindCorners(NavQuery& query) {
  std::array<Vec3, kMostCorners> corners;
  std::array<unsigned char, kMostCorners> flags;
  std::array<dtPolyRef, kMostCorners> polygons;
  const int count = _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kMostCorners,
                                          &query.detour, &query.filter);
  _corners.assign(corners.begin(), corners.begin() + count);
  _cornerPolygons.assign(polygons.begin(), polygons.begin() + count);
  _searched.assign(_corridor.getPath(), _corridor.getPath() + _corridor.getPathCount());
  // Detour drops corners right beside the walker, so none are left at the goal. The target stands
  // in, which keeps `_corners` from being empty for those who read its first or last entry.
  if (count == 0) {
    _corners.push_back(ToVec3(_corridor.getTarget()));
    _cornerPolygons.push_back(0);
  }
}

bool NavRoute::FindNearCorners(NavQuery& query) {
  // A step forward only drops polygons from the front of the corridor, or trades the first few for those
  // walked over; anything else changed the way ahead.
  const std::span<const dtPolyRef> corridor{_corridor.getPath(),
                                            static_cast<std::size_t>(_corridor.getPathCount())};
  // The corridor must be a tail of the one searched: after A B C D, C D passes, but E C D is held
  // against B C D and fails.
  if (corridor.empty() || corridor.size() > _searched.size() ||
      !std::ranges::equal(corridor, std::span{_searched}.last(corridor.size()))) {
    return false;
  }
  // With the start, which is dropped: two corners.
  constexpr int kNear = 3;
  std::array<Vec3, kNear> corners;
  std::array<unsigned char, kNear> flags;
  std::array<dtPolyRef, kNear> polygons;
  const int count = _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kNear, &query.detour,
                                          &query.filter);
  if (count == 0) return false;
  const auto near = static_cast<std::size_t>(count);
  std::size_t kept = _corners.size();
  // If the near corners already reach the end, they replace the whole list, and `kept` stays at
  // its full size.
  if ((flags[near - 1] & DT_STRAIGHTPATH_END) == 0) {
    // The last one found afresh must be one of those found before, leading on over the same polygon.
    kept = 0;
    while (kept < _corners.size() &&
           (_corners[kept] != corners[near - 1] || _cornerPolygons[kept] != polygons[near - 1])) {
      ++kept;
    }
    if (kept == _corners.size()) return false;
    // `kept` counts the old corners to drop, the shared one included. With P Q R S before and Q R
    // found now, it is 3, and Q R goes in front of S.
    ++kept;
  }
  _corners.erase(_corners.begin(), _corners.begin() + static_cast<std::ptrdiff_t>(kept));
  _corners.insert(_corners.begin(), corners.begin(), corners.begin() + count);
  // Both lists are cut and filled alike, since an index must mean the same corner in each.
  _cornerPolygons.erase(_cornerPolygons.begin(), _cornerPolygons.begin() + static_cast<std::ptrdiff_t>(kept));
  _cornerPolygons.insert(_cornerPolygons.begin(), polygons.begin(), polygons.begin() + count);
  return true;
}

}  // namespace engine
