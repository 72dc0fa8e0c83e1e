// The pieces of the main building, each in a file of its own, and the measures that they share.
#pragma once

#include "content/campus/Campus.h"
#include "content/campus/Walls.h"

namespace content::campus {

// Metres.
inline constexpr float kOuterWall = 0.24f;
inline constexpr float kInnerWall = 0.16f;
// The rooms of the ground floor, under the first floor's slab.
inline constexpr float kCeiling = 3.4f;
inline constexpr float kDoorHeight = 2.2f;
inline constexpr float kDoorWidth = 1.4f;
// The stair tower rises above the rooftop.
inline constexpr float kTowerTop = plan::kRoofLevel + 3.3f;

// The inside of the outer walls.
inline constexpr Area kInside = plan::kMainBuilding.Grown(-kOuterWall);

inline constexpr Color kFacade = palette::kPlaster;
inline constexpr Color kFacadeBand = palette::Rgb(0x8EC3E6);
inline constexpr Color kWainscot = palette::Rgb(0xDCC09A);
inline constexpr Color kIndoorWall = palette::Rgb(0xFFF9EF);
// How far walls indoors hold their own light, and the height of the rail on top of the wood below.
inline constexpr float kIndoorGlow = 0.35f;
inline constexpr float kRail = 0.8f;

void AddClassroom(Object& building, CampusFittings& fittings);
void AddStairwell(Object& building, CampusFittings& fittings);
void AddHall(Object& building, CampusFittings& fittings);
void AddLibrary(Object& building, CampusFittings& fittings);
void AddCorridor(Object& building, CampusFittings& fittings);

// The rooms' furniture shows from inside the building, and from near enough to look in at a window.
inline Box3 NearTheBuilding() { return SeenAround(plan::kMainBuilding, 7, plan::kRoofLevel - 0.2f); }

// The inside of a wall that is seen from a room: a skirting board, and wood up to the waist.
std::vector<Band> RoomBands(float face, float height = kCeiling, const Color& walls = kIndoorWall);

}  // namespace content::campus
