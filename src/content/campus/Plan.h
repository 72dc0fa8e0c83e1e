// The ground plan of the school, in metres. The gate is to the south (-z) and the sea to the east (+x).
//
//     shed      west garden     fountain       gym        | b |
//          +----------- corridor -----------+             | o |
//          | classroom | stairs | hall | library |  garden  | a |  sea
//          +--------------------------------+             | r |
//     bicycles        front yard         cooking club     | d |
//     ------------------- gate ---------------------------| s |
#pragma once

#include "content/Content.h"

namespace content {

// A rectangle on the ground.
struct Area {
  float west, south, east, north;

  constexpr float Width() const { return east - west; }
  constexpr float Depth() const { return north - south; }
  constexpr Vec3 Centre(float height = 0) const { return {(west + east) / 2, height, (south + north) / 2}; }
  constexpr Area Grown(float by) const { return {west - by, south - by, east + by, north + by}; }
  constexpr bool Holds(const Vec3& point) const {
    return point.x >= west && point.x <= east && point.z >= south && point.z <= north;
  }
};

// Where something stands, at floor level, and the way it faces.
struct Spot {
  Vec3 position;
  float yaw = 0;

  // A point given in the spot's own frame: x to its right, z ahead.
  Vec3 At(const Vec3& offset) const { return position + Euler(0, yaw, 0) * offset; }
};

// An upright box in the world.
struct Volume {
  Vec3 centre;
  Vec3 size;
};

}  // namespace content

namespace content::plan {

inline constexpr float kStorey = 4.2f;
inline constexpr float kRoofLevel = 2 * kStorey;
inline constexpr float kSeaLevel = -1.2f;
// The line through the gate, the entrance hall and the fountain.
inline constexpr float kAxis = -4;

inline constexpr Area kGrounds{-38, -28, 35, 33};
inline constexpr Area kBoardwalk{35, -28, 40, 33};

inline constexpr Area kMainBuilding{-32, -8, 16, 8};
inline constexpr Area kCorridor{-32, 4, 16, 8};
inline constexpr Area kClassroom{-32, -8, -16, 4};
inline constexpr Area kStairwell{-16, -8, -10, 4};
inline constexpr Area kHall{-10, -8, 2, 4};
inline constexpr Area kLibrary{2, -8, 16, 4};
inline constexpr Area kRooftop{-10, -8, 16, 8};

inline constexpr Area kGym{8, 14, 32, 30};
inline constexpr Area kCookingClub{18, -20, 30, -12};
inline constexpr Area kShed{-36, 26, -30, 31};
inline constexpr Vec3 kFountain{kAxis, 0, 22};

}  // namespace content::plan
