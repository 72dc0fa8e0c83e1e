#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBake.h"
#include "engine/navigation/NavRoute.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

template <class T>
void AppendSolids(const Scene& scene, std::vector<Convex>& solids) {
  for (const T* collider : scene.FindAll<T>()) {
    if (collider->IsEnabled() && collider->shapesNavMesh && collider->IsScenery()) {
      solids.push_back(collider->WorldShape());
    }
  }
}

// Who walks where, in square cells on the ground, so that each agent looks only at the cells around her
// instead of at the whole crowd. The cells are listed row by row, which makes each row of a neighbourhood
// one run of the list.
class Neighbourhood {
 public:
  explicit Neighbourhood(std::span<const Passerby> everyone)
      : _everyone(everyone), _found((everyone.size() + kBitsPerWord - 1) / kBitsPerWord, 0) {
    for (std::uint32_t index = 0; index < everyone.size(); ++index)
      _listed.push_back({CellOf(everyone[index].position), index});
    std::sort(_listed.begin(), _listed.end());
  }

  // Everyone who may be noticed from `point`, in the order of the whole list. Those found are marked one
  // bit each and read back word by word, which puts them in order without sorting a thick crowd.
  std::span<const Passerby> Around(const Vec3& point) {
    const Cell centre = CellOf(point);
    std::size_t firstWord = _found.size();
    std::size_t lastWord = 0;
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const auto first =
          std::lower_bound(_listed.begin(), _listed.end(), Entry{{centre.x + dx, centre.y - kReach}, 0});
      const auto last =
          std::lower_bound(_listed.begin(), _listed.end(), Entry{{centre.x + dx, centre.y + kReach + 1}, 0});
      for (auto entry = first; entry != last; ++entry) {
        const std::size_t word = entry->index / kBitsPerWord;
        _found[word] |= std::uint64_t{1} << (entry->index % kBitsPerWord);
        firstWord = std::min(firstWord, word);
        lastWord = std::max(lastWord, word);
      }
    }
    _nearby.clear();
    for (std::size_t word = firstWord; word <= lastWord && word < _found.size(); ++word) {
      for (std::uint64_t bits = std::exchange(_found[word], 0); bits != 0; bits &= bits - 1) {
        _nearby.push_back(_everyone[word * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(bits))]);
      }
    }
    return _nearby;
  }

 private:
  using Cell = glm::ivec2;
  struct Entry {
    Cell cell;
    std::uint32_t index;

    bool operator<(const Entry& other) const {
      return std::tie(cell.x, cell.y, index) < std::tie(other.cell.x, other.cell.y, other.index);
    }
  };
  // Cells looked at on each side of the agent's own. Together they reach farther than anyone notices, with
  // room for an agent to have slipped a little from where she was listed before she looks about her.
  static constexpr int kReach = 2;
  static constexpr std::size_t kBitsPerWord = 64;
  static constexpr float kSize = (Passerby::kNoticeDistance + 0.5f) / kReach;

  static Cell CellOf(const Vec3& point) {
    return {static_cast<int>(std::floor(point.x / kSize)), static_cast<int>(std::floor(point.z / kSize))};
  }

  std::span<const Passerby> _everyone;
  std::vector<Entry> _listed;
  std::vector<std::uint64_t> _found;
  std::vector<Passerby> _nearby;
};

}  // namespace

NavMesh::NavMesh(Scene& scene) : SceneSystem(scene) {}
NavMesh::~NavMesh() = default;

void NavMesh::Bake() {
  constexpr float kFarthest = 150;
  Bake(Vec3{-kFarthest}, Vec3{kFarthest});
}

void NavMesh::Bake(const Vec3& low, const Vec3& high) {
  std::vector<Convex> solids;
  AppendSolids<BoxCollider>(GetScene(), solids);
  AppendSolids<CapsuleCollider>(GetScene(), solids);
  AppendSolids<SphereCollider>(GetScene(), solids);

  Vec3 solidsLow = high;
  Vec3 solidsHigh = low;
  for (const Convex& solid : solids) {
    solidsLow = glm::min(solidsLow, solid.center - solid.Extent());
    solidsHigh = glm::max(solidsHigh, solid.center + solid.Extent() + kUp);
  }
  _query =
      std::make_unique<NavQuery>(BakeNavMesh(solids, glm::max(low, solidsLow), glm::min(high, solidsHigh)));
}

NavQuery& NavMesh::Query() {
  if (!_query) Bake();
  return *_query;
}

Vec3 NavMesh::OnFloor(const Vec3& point) {
  constexpr float kTolerance = 0.4f;
  const auto floor = GetScene().Use<Physics>().FloorBelow(point + kUp * kTolerance, 2 * kTolerance);
  return {point.x, floor.value_or(point.y), point.z};
}

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float maxDistance) {
  // The mesh floats a little above the floor.
  constexpr float kFloat = 0.2f;
  const auto nearest = Query().Nearest(point, Vec3{maxDistance} + kUp * kFloat);
  if (!nearest) return std::nullopt;
  const Vec3 position = OnFloor(nearest->position);
  return Distance(position, point) <= maxDistance ? std::optional{position} : std::nullopt;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) {
  NavRoute route;
  route.Plan(Query(), from, to);
  if (!route.Exists()) return {};
  NavPath path{{OnFloor(route.Position())}, route.IsComplete()};
  for (const Vec3& corner : route.Corners()) path.corners.push_back(OnFloor(corner));
  return path;
}

void NavMesh::MoveAgents(float seconds) {
  if (seconds <= 0) return;
  std::vector<NavAgent*> agents = GetScene().FindAll<NavAgent>();
  std::erase_if(agents, [](const NavAgent* agent) { return !agent->IsLive(); });

  std::vector<Passerby> everyone;
  for (const NavAgent* agent : agents) {
    everyone.push_back({&agent->Owner(), agent->Owner().Position(), agent->Velocity()});
  }
  for (const CharacterController* walker : GetScene().FindAll<CharacterController>()) {
    everyone.push_back({&walker->Owner(), walker->Owner().Position(), Vec3{0}});
  }
  Neighbourhood neighbourhood{everyone};
  for (NavAgent* agent : agents) agent->Walk(seconds, neighbourhood.Around(agent->Owner().Position()));
}

}  // namespace engine
