// The ground plan of the town, in metres. The street runs north along z between the houses, to the west, and
// the seafront, to the east (+x); it ends at the station in the north and under the shrine's hill in the
// south.
//
//          hill     tunnel ==== track ====================== buffers
//                    | platform (raised)  [stairs]           |
//          station   | plaza                                  |
//          cafe      |                                        |
//          houses    | walk | road | promenade | beach | sea
//          shop      |
//          houses    |
//          home      |
//          ---------- shrine steps, hill ---------------------
#pragma once

#include "content/campus/Plan.h"

namespace content::city {

// Heights. The walks stand a kerb above the road; the beach and the sea lie below the seawall.
inline constexpr float kKerb = 0.12f;
inline constexpr float kBeachLevel = -1.7f;
inline constexpr float kSeaLevel = -2.1f;
inline constexpr float kPlatformLevel = kKerb + 5 * 0.18f;

// The street, from the shrine's wall to the station's plaza.
inline constexpr float kSouthEnd = -56;
inline constexpr float kPlazaSouth = 52;
inline constexpr Area kRoad{-3.5f, kSouthEnd, 3.5f, kPlazaSouth};
inline constexpr Area kWestWalk{-6.6f, kSouthEnd, -3.5f, kPlazaSouth};
inline constexpr Area kPromenade{3.5f, kSouthEnd, 8.5f, kPlazaSouth};
// The railing along the top of the seawall.
inline constexpr float kSeawall = 8.5f;
// Where the sand meets the water.
inline constexpr float kShoreLine = 16.5f;
// The fronts of the lots on the west side: low walls, gates and the shop's forecourt.
inline constexpr float kFrontage = kWestWalk.west;

// Lots along the west side, south to north, each facing the street.
inline constexpr Area kHomeLot{-22, -52, kFrontage, -38};
inline constexpr Area kCafeLot{-22, 38, kFrontage, 50};

// Her home: a front yard behind the gate, and the door at its back.
inline constexpr float kHomeFront = -10.4f;
inline constexpr float kHomeDoorZ = -44;
inline constexpr Area kHomeYard{kHomeFront, -49, kFrontage, -41};

// The shop: an open front behind its forecourt, with the counter just inside.
inline constexpr float kShopFront = -10.5f;
inline constexpr Area kShopForecourt{kShopFront, -2.6f, kFrontage, 8.6f};
inline constexpr float kCounterZ = 2.5f;

// The station: the plaza at the end of the road, stairs up to the platform, and the train beside it. The
// plaza's paving runs on under the stairs to the platform's face, so that beside the stairs there is ground.
inline constexpr float kPlatformFace = 61.9f;
inline constexpr Area kPlaza{-6.6f, kPlazaSouth, kSeawall, kPlatformFace};
inline constexpr Area kStairs{-1.6f, 60.4f, 1.6f, kPlatformFace};
inline constexpr Area kPlatform{-23.5f, kPlatformFace, kSeawall, 67.1f};
inline constexpr float kTrackZ = 68.7f;
// Each car is this long, and the train runs from the platform's west end. A car has three doors, the middle
// one halfway along it; the second car's stands open at the top of the stairs.
inline constexpr float kCarLength = 15;
inline constexpr int kCarCount = 2;
inline constexpr float kTrainWest = -22.5f;
inline constexpr float kBoardingDoorX = kTrainWest + 1.5f * kCarLength;

// The hills rise behind a retaining wall at the back of the lots, beyond the shrine's wall in the south, and
// beyond the houses across the railway in the north. The railway leaves through a tunnel in the west hill.
inline constexpr float kHillFoot = -24;
inline constexpr float kShrineWall = kSouthEnd - 2;
inline constexpr float kNorthHillFoot = 88;
inline constexpr float kTrackFence = 72.4f;

}  // namespace content::city
