#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr float kLookAheadSeconds = 1.5f;
constexpr float kElbowRoom = Crowd::kElbowRoom;
// Cells looked at on each side of the agent's own. Together they reach farther than anyone notices, with room
// for an agent to have slipped a millimetre from where she was filed before she looks about her.
constexpr int kReach = 2;
constexpr float kSmallestCell = (Crowd::kNoticeDistance + 0.01f) / kReach;
// A crowd spread wider than this many cells across is filed in larger ones, which only makes each look wider.
constexpr int kMostCellsAcross = 512;
constexpr std::size_t kBitsPerWord = 64;
constexpr Vec3 kEast{1, 0, 0};

// Most of a crowd passes wide of her, which the squares of the distances tell without a division or a root;
// the small allowance leaves every close call to the exact sums.
constexpr float kClearlyWide = kElbowRoom * 1.001f;

// Four people at a time: the processor works out the same sums for four of them in each of its steps.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr std::uint32_t kLanes = 4;

constexpr Floats All(float value) { return Floats{value, value, value, value}; }

Floats Four(const std::vector<float>& values, std::uint32_t at) {
  Floats four;
  std::memcpy(&four, &values[at], sizeof four);
  return four;
}

// Whether each of four at `offset` on the ground, closing at `approach`, comes within elbow room in the time
// looked ahead. The nearest one comes is at the start, at the end, or where the line of her approach passes
// closest in between; each is tested without a division or a branch.
Ints MayCrowd(Floats x, Floats z, Floats approachX, Floats approachY, Floats approachZ) {
  constexpr float kWideSquared = kClearlyWide * kClearlyWide;
  constexpr float kSeconds = kLookAheadSeconds;
  const Floats apart = x * x + z * z;
  const Floats closing = x * approachX + z * approachZ;
  const Floats speedSquared = (approachX * approachX + approachY * approachY) + approachZ * approachZ;
  const Ints atStart = apart <= All(kWideSquared);
  const Ints atEnd =
      apart - closing * All(2 * kSeconds) + speedSquared * All(kSeconds * kSeconds) <= All(kWideSquared);
  const Ints between = (closing > All(0)) & (closing < speedSquared * All(kSeconds)) &
                       (apart * speedSquared - closing * closing <= speedSquared * All(kWideSquared));
  return atStart | atEnd | between;
}

// How hard to step to the right, or if negative to the left, of someone.
float SwerveAround(const Vec3& offset, const Vec3& approach, const Vec3& right) {
  const float speedSquared = glm::dot(approach, approach);
  const float seconds = speedSquared > 0.01f
                            ? glm::clamp(glm::dot(offset, approach) / speedSquared, 0.0f, kLookAheadSeconds)
                            : 0;
  const Vec3 atClosest = offset - approach * seconds;
  if (glm::dot(atClosest, atClosest) > kClearlyWide * kClearlyWide) return 0;
  const float crowding = 1 - glm::length(atClosest) / kElbowRoom;
  if (crowding <= 0) return 0;
  // Two who meet head on both keep to their right.
  constexpr float kKeepRight = 0.05f;
  constexpr float kSharpness = 12;
  const float side = glm::clamp((kKeepRight - glm::dot(atClosest, right)) * kSharpness, -1.0f, 1.0f);
  return 2 * side * crowding * (1 - seconds / kLookAheadSeconds);
}

// Away from someone nearer than elbow room, the harder the nearer; from someone in the very same place, the
// way given, since no other way is any better.
Vec3 PushFrom(const Vec3& offset, float apartSquared, const Vec3& orElse) {
  constexpr float kSamePlace = 1e-3f;
  if (apartSquared >= kElbowRoom * kElbowRoom) return Vec3{0};
  const float apart = std::sqrt(apartSquared);
  const Vec3 away = apart > kSamePlace ? -offset / apart : orElse;
  return away * (1 - apart / kElbowRoom);
}

// Keeps the nearest few of those within minding distance, in the order of the list.
void Mind(Steering& steering, const Vec3& offset, float apart) {
  constexpr float kMinding = kElbowRoom + Crowd::kMindingRoom;
  if (apart >= kMinding * kMinding) return;
  if (steering.nearCount < Steering::kMostNear) {
    steering.near[steering.nearCount++] = offset;
    return;
  }
  const auto farthest = std::ranges::max_element(steering.near, [](const Vec3& one, const Vec3& other) {
    return glm::dot(one, one) < glm::dot(other, other);
  });
  if (glm::dot(*farthest, *farthest) > apart) *farthest = offset;
}

// The cell along one axis, kept within the grid; one lost in no place at all files in the first.
int CellAlong(float metres, float size, int cells) {
  const float cell = std::floor(metres / size);
  return cell >= 0 ? static_cast<int>(std::min(cell, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

Crowd::Crowd(std::span<const Passerby> everyone)
    : _everyone(everyone), _close((everyone.size() + kBitsPerWord - 1) / kBitsPerWord, 0) {
  if (everyone.empty()) return;
  Vec3 low{INFINITY};
  Vec3 high{-INFINITY};
  for (const Passerby& passerby : everyone) {
    if (!std::isfinite(passerby.position.x) || !std::isfinite(passerby.position.z)) continue;
    low = glm::min(low, passerby.position);
    high = glm::max(high, passerby.position);
  }
  if (!(low.x <= high.x)) low = high = Vec3{0};
  const float across = std::max(high.x - low.x, high.z - low.z);
  _size = std::max(kSmallestCell, across / kMostCellsAcross);
  _origin = low;
  _columns = static_cast<int>(std::floor((high.x - low.x) / _size)) + 1;
  _rows = static_cast<int>(std::floor((high.z - low.z) / _size)) + 1;

  // Counted into their cells, then filed in the order of the list within each.
  _starts.assign(static_cast<std::size_t>(_columns * _rows) + 1, 0);
  std::vector<std::uint32_t> cells(everyone.size());
  for (std::size_t index = 0; index < everyone.size(); ++index) {
    const Cell cell = CellOf(everyone[index].position);
    cells[index] = static_cast<std::uint32_t>(cell.y * _columns + cell.x);
    ++_starts[cells[index] + 1];
  }
  for (std::size_t cell = 1; cell < _starts.size(); ++cell) _starts[cell] += _starts[cell - 1];
  std::vector<std::uint32_t> next(_starts.begin(), _starts.end() - 1);
  _filed.resize(everyone.size());
  for (std::size_t index = 0; index < everyone.size(); ++index) {
    _filed[next[cells[index]]++] = static_cast<std::uint32_t>(index);
  }
  // Their places and ways in the same order, with room after the last for a whole step of four.
  for (std::vector<float>* values : {&_x, &_y, &_z, &_velocityX, &_velocityY, &_velocityZ}) {
    values->resize(everyone.size() + kLanes, 0);
  }
  for (std::size_t at = 0; at < everyone.size(); ++at) {
    const Passerby& passerby = everyone[_filed[at]];
    _x[at] = passerby.position.x;
    _y[at] = passerby.position.y;
    _z[at] = passerby.position.z;
    _velocityX[at] = passerby.velocity.x;
    _velocityY[at] = passerby.velocity.y;
    _velocityZ[at] = passerby.velocity.z;
  }
  _filed.resize(everyone.size() + kLanes, 0);
}

Crowd::Cell Crowd::CellOf(const Vec3& point) const {
  return {CellAlong(point.x - _origin.x, _size, _columns), CellAlong(point.z - _origin.z, _size, _rows)};
}

Steering Crowd::Steer(const Object& self, const Vec3& position, const Vec3& stride, const Vec3& right) {
  if (_everyone.empty()) return {};
  // Those out of notice or passing wide are told apart four at a time, without a branch for the processor to
  // guess wrong; only the few left are worked out in full, in the order of the list.
  const Cell centre = CellOf(position);
  const int left = std::max(centre.x - kReach, 0);
  const int rightmost = std::min(centre.x + kReach, _columns - 1);
  for (int row = std::max(centre.y - kReach, 0); row <= std::min(centre.y + kReach, _rows - 1); ++row) {
    const std::uint32_t first = _starts[static_cast<std::size_t>(row * _columns + left)];
    const std::uint32_t last = _starts[static_cast<std::size_t>(row * _columns + rightmost) + 1];
    for (std::uint32_t at = first; at < last; at += kLanes) {
      const Floats x = Four(_x, at) - All(position.x);
      const Floats y = Four(_y, at) - All(position.y);
      const Floats z = Four(_z, at) - All(position.z);
      const Ints inRow = Ints{0, 1, 2, 3} + static_cast<std::int32_t>(at) < static_cast<std::int32_t>(last);
      const Ints isClose =
          inRow & ((x * x + y * y) + z * z < All(kNoticeDistance * kNoticeDistance)) & (y < All(1)) &
          (y > All(-1)) &
          MayCrowd(x, z, All(stride.x) - Four(_velocityX, at), All(stride.y) - Four(_velocityY, at),
                   All(stride.z) - Four(_velocityZ, at));
      // Each lane's bit is written whether or not it is set: few are, and a test would be guessed wrong.
      for (std::uint32_t lane = 0; lane < kLanes; ++lane) {
        const std::uint32_t index = _filed[at + lane];
        _close[index / kBitsPerWord] |= static_cast<std::uint64_t>(isClose[lane] & 1)
                                        << (index % kBitsPerWord);
      }
    }
  }
  Steering steering;
  bool pastSelf = false;
  for (std::size_t word = 0; word < _close.size(); ++word) {
    for (std::uint64_t bits = std::exchange(_close[word], 0); bits != 0; bits &= bits - 1) {
      const Passerby& other =
          _everyone[word * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(bits))];
      if (other.object == &self) {
        pastSelf = true;
        continue;
      }
      const Vec3 offset = Flat(other.position - position);
      steering.swerve += SwerveAround(offset, stride - other.velocity, right);
      const float apartSquared = glm::dot(offset, offset);
      // Two in the very same place step apart along the same line, whichever ways they face.
      steering.push += PushFrom(offset, apartSquared, pastSelf ? -kEast : kEast);
      Mind(steering, offset, apartSquared);
    }
  }
  return steering;
}

}  // namespace engine
