// Who walks where, for the agents who step around one another. Internal to the engine.
#pragma once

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

// Everyone whom the agents step around, filed in square cells on the ground, so that each agent looks only
// at the cells around her instead of at the whole crowd.
class Crowd {
 public:
  // Metres: anyone farther away than this makes an agent no difference.
  static constexpr float kNoticeDistance = 4;
  // Between the centres of two people who pass each other comfortably.
  static constexpr float kElbowRoom = 0.7f;

  explicit Crowd(std::span<const Passerby> everyone);

  // How hard someone at `position`, stepping out at `stride` metres a second with `right` to her right,
  // swerves to the right of everyone else in her way (to the left if negative). The swerves add up in the
  // order of the whole list, so that the same crowd always gives the same sum.
  float Swerve(const Object& self, const Vec3& position, const Vec3& stride, const Vec3& right);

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
