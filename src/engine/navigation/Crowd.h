// Who walks where, for the agents who step around one another. Internal to the engine.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

// Someone whom agents step around.
struct Passerby {
  const Object* object;
  Vec3 position;
  Vec3 velocity;
};

// What the people around her ask of a walker.
struct Steering {
  // Those whose elbow room she minds: the nearest ones within a short step of it.
  static constexpr std::size_t kMostNear = 8;

  // How hard to swerve to the right of those in her way (to the left if negative).
  float swerve = 0;
  // Away from anyone whom she already stands closer to than elbow room: about 1 for each, more the closer.
  Vec3 push{0};
  // On the ground, from her to each of the nearest, in the order of the list.
  std::array<Vec3, kMostNear> near{};
  std::size_t nearCount = 0;
};

// Everyone whom the agents step around, filed in square cells on the ground, so that each agent looks only
// at the cells around her instead of at the whole crowd.
class Crowd {
 public:
  // Metres: anyone farther away than this makes an agent no difference.
  static constexpr float kNoticeDistance = 4;
  // Between the centres of two people who pass each other comfortably.
  static constexpr float kElbowRoom = 0.7f;
  // Metres beyond elbow room within which a walker minds how fast she closes on someone.
  static constexpr float kMindingRoom = 0.5f;

  explicit Crowd(std::span<const Passerby> everyone);

  // How someone at `position`, stepping out at `stride` metres a second with `right` to her right, steers
  // among everyone else. The swerves and pushes add up in the order of the whole list, so that the same
  // crowd always gives the same sums; two who stand in the very same place are pushed apart by that order,
  // along one line for all.
  Steering Steer(const Object& self, const Vec3& position, const Vec3& stride, const Vec3& right);

 private:
  struct Cell {
    int x;
    int y;
  };

  Cell CellOf(const Vec3& point) const;

  std::span<const Passerby> _everyone;
  // The cells run row by row, and `_starts` holds where each cell's people begin in `_filed`, which is the
  // indices of the list sorted by cell; the rows of a neighbourhood are thus one run each.
  Vec3 _origin{0};
  float _size = 1;
  int _columns = 0;
  int _rows = 0;
  std::vector<std::uint32_t> _starts;
  std::vector<std::uint32_t> _filed;
  // Where each filed person is and how she goes, one list a number, which lets several be looked at at once.
  std::vector<float> _x;
  std::vector<float> _y;
  std::vector<float> _z;
  std::vector<float> _velocityX;
  std::vector<float> _velocityY;
  std::vector<float> _velocityZ;
  // One bit for each person in the list: whoever is close enough to swerve around.
  std::vector<std::uint64_t> _close;
};

}  // namespace engine
