// The places of the town where something happens, in world space. Each lies on open floor that the
// navigation mesh covers.
#pragma once

#include "content/city/Plan.h"

namespace content::city::spots {

// Her front door, and where she stands outside it in the morning, facing the gate.
inline constexpr Vec3 kHomeDoor{kHomeFront + 0.75f, kKerb, kHomeDoorZ};
inline constexpr Volume kHomeDoorVolume{{kHomeFront + 0.75f, kKerb + 1, kHomeDoorZ}, {1.5f, 2, 1.8f}};
inline constexpr Spot kLeavingHome{{kHomeFront + 2.3f, kKerb, kHomeDoorZ}, 90};

// The train's open door at the top of the stairs, and where she stands beside it when she gets off in the
// evening, facing the stairs down to the plaza.
inline constexpr Vec3 kTrainDoor{kBoardingDoorX, kPlatformLevel, kPlatform.north - 0.6f};
inline constexpr Volume kTrainDoorVolume{{kBoardingDoorX, kPlatformLevel + 1, kPlatform.north - 0.65f},
                                         {1.6f, 2, 1.3f}};
inline constexpr Spot kOffTheTrain{{kBoardingDoorX, kPlatformLevel, kPlatform.north - 2.9f}, 180};

// The shop's counter, where she stands on the forecourt to buy, and where the shopkeeper stands behind it.
inline constexpr Vec3 kCounter{kShopFront + 1.05f, kKerb, kCounterZ};
inline constexpr Volume kCounterVolume{{kShopFront + 1.1f, kKerb + 1, kCounterZ}, {1.9f, 2, 2.4f}};
inline constexpr Spot kShopkeeper{{kShopFront - 1.25f, kKerb, kCounterZ}, 90};

// Metres ahead of where she is put, at her own height, that she is turned to face.
inline constexpr float kLookAhead = 4;

}  // namespace content::city::spots
