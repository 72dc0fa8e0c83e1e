// Her room, three floors up over the town, as scenery: its walls, furniture and the view of the sea from its
// window. The way out is the front door.
#pragma once

#include "content/campus/Plan.h"

namespace content::city::apartment {

inline constexpr float kFloor = 8.7f;
inline constexpr float kCeiling = kFloor + 2.6f;
// The room, with the window in its east wall and the front door in its west wall.
inline constexpr Area kRoom{-3.2f, -2.6f, 3.2f, 2.6f};
inline constexpr float kDoorZ = 1.5f;

// Where she wakes to find the day begun, facing the room; and where she stands to leave.
inline constexpr Spot kStart{{0.9f, kFloor, -0.6f}, -110};
inline constexpr Vec3 kDoorMat{kRoom.west + 0.75f, kFloor, kDoorZ};
inline constexpr Volume kDoorVolume{{kRoom.west + 0.6f, kFloor + 1, kDoorZ}, {1.2f, 2, 1.4f}};

void AddApartment(Scene& scene);

}  // namespace content::city::apartment
