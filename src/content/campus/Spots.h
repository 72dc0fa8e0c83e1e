// The places of the school where something happens, as plain data in world space. Every point that someone
// walks to lies on the navigation mesh. Seats are 0.43 m high, with the sitter's hips above the point.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/campus/Plan.h"

namespace content::spots {

inline constexpr Spot kPlayerStart{{-4, 0, -23.5f}, 0};
inline constexpr Vec3 kExit{-4, 0, -26.6f};
inline constexpr Volume kExitVolume{{-4, 1, -26.8f}, {8, 2, 2.8f}};

// The classroom. Every seat faces -x, with its desk top kDeskAhead in front of it.
inline constexpr int kSeatCount = 25;
inline constexpr float kDeskAhead = 0.62f;
inline constexpr float kDeskHeight = 0.72f;
// Counted from the blackboard's end of the window row.
constexpr Spot Seat(int index) {
  return {{-27.6f + 2.3f * static_cast<float>(index % 5), 0, -6.5f + 2.1f * static_cast<float>(index / 5)},
          -90};
}
// Hers is the last of the window row.
inline constexpr Spot kPlayerSeat = Seat(4);
inline constexpr Vec3 kPlayerSeatLook = kPlayerSeat.position + Vec3{-3, 0, 0};
inline constexpr Volume kPlayerDeskVolume{kPlayerSeat.position + Vec3{0.2f, 1, 0}, {1.6f, 2, 1.8f}};
// In the aisle behind her chair, inside the desk's volume: where she stands to sit down.
inline constexpr Vec3 kPlayerDeskStand = kPlayerSeat.position + Vec3{0.75f, 0, 0};
inline constexpr Spot kRinaSeat = Seat(20);
// On top of Rina's desk, and where the player stands to read it.
inline constexpr Vec3 kDiary = kRinaSeat.position + Vec3{-kDeskAhead, kDeskHeight, 0};
inline constexpr Vec3 kDiaryStand = kRinaSeat.position + Vec3{-kDeskAhead, 0, 0.95f};
inline constexpr Volume kDiaryVolume{kDiaryStand + Vec3{-0.3f, 1, -0.3f}, {1.4f, 2, 1.8f}};

// One student's day.
struct StudentDay {
  Spot start;
  // The morning's stops in order. The last is the chat spot; the exit is not among them.
  std::vector<Vec3> route;
  Vec3 chatLook;
  Vec3 desk;
  Vec3 lunch;
  Vec3 lunchLook;
};
// Who has which day. Only one of the four rivals is at school at a time; the rest are for anyone.
enum Day { kSenpaiDay, kSakuraDay, kDavDay, kArisuDay, kCustomRivalDay, kRinaDay, kFirstOrdinaryDay };
inline constexpr int kDayCount = 24;
const std::vector<StudentDay>& StudentDays();

// Each seats two.
inline constexpr std::array<Spot, 12> kLunchBenches{{
    {{-8, 0, 26}, 135},
    {{0, 0, 26}, 225},
    {{-8, 0, 18}, 45},
    {{0, 0, 18}, 315},
    {{-20, 0, 24.4f}, 180},
    {{-22, 0, 12.6f}, 180},
    {{-13, 0, -14.6f}, 0},
    {{5, 0, -14.6f}, 0},
    {{2, plan::kRoofLevel, -6.2f}, 0},
    {{6, plan::kRoofLevel, 6.2f}, 180},
    {{22, 0, 3.4f}, 0},
    {{-26, 0, -14.6f}, 0},
}};

// The stops that a custom rival's route may be made of, in the order in which the editor lists them.
struct NamedStop {
  std::string_view name;
  Vec3 position;
};
inline constexpr std::array<NamedStop, 8> kCustomStops{{
    {"Entrance hall", {-4, 0, 1}},
    {"Classroom", {-30, 0, 1}},
    {"Library", {5, 0, 1.5f}},
    {"Rooftop", {10, plan::kRoofLevel, 0}},
    {"Courtyard", {-4, 0, 26.2f}},
    {"Gym", {20, 0, 20}},
    {"Garden", {-28, 0, 22}},
    {"Shore", {36.4f, 0, 10}},
}};

// Dav's lunch: where she changes, then the four corners of her lap.
inline constexpr std::array<Vec3, 5> kGymPoints{
    {{10.6f, 0, 27.6f}, {13.5f, 0, 26.5f}, {26.5f, 0, 26.5f}, {26.5f, 0, 17.5f}, {13.5f, 0, 17.5f}}};
// These three lie on open floor, so the player can stand right at them.
inline constexpr Vec3 kBag{10.4f, 0, 25.4f};
inline constexpr Vec3 kBroom{30.6f, 0, 15.4f};
// A step inside the gym's south door, clear of its own handle: a broom across it holds it shut.
inline constexpr Vec3 kBroomSpot{12, 0, 15.9f};
inline constexpr Vec3 kBall{20, 0.12f, 22};

// Arisu's lunch: she reads in front of the loose racks, and the player pushes them from behind.
inline constexpr Vec3 kLibraryWaypoint{10.4f, 0, -4.6f};
inline constexpr Vec3 kArisuRestingPlace{9.6f, 0.25f, -4.6f};
inline constexpr Vec3 kRacksStand{13.2f, 0, -4.6f};
inline constexpr Volume kRacksVolume{{13.2f, 1, -4.6f}, {1.8f, 2, 3.2f}};
inline constexpr Volume kLibraryVolume{{10.4f, 1, -4.6f}, {2.4f, 2, 3}};

// Where she stands to wash, facing the taps. A volume of kWashSize around each is clear of all else.
inline constexpr std::array<Spot, 4> kWashStations{{
    {{19, 0, 12.4f}, 0},
    {{-13, 0, 9.6f}, 180},
    {{-24, 0, 6.5f}, 0},
    {{31.6f, 0, -16}, -90},
}};
inline constexpr Vec3 kWashSize{2.2f, 2, 1.6f};

// The little shrine, the arbour by the sea and the rooftop flower beds.
inline constexpr std::array<Volume, 3> kCalmingSpots{{
    {{-33, 1, 17}, {4, 2, 4}},
    {{28, 1, -3}, {4, 2, 4}},
    {{13, plan::kRoofLevel + 1, 0}, {4, 2, 5}},
}};

// Weapons lie on open floor: the cooking club, the gardener's shed, the gym, the library, the bicycle
// shelter.
inline constexpr Spot kKnife{{26.5f, 0, -17.2f}, 30};
inline constexpr Spot kChainsaw{{-33, 0, 28.6f}, 70};
inline constexpr std::array<Spot, 3> kOtherWeapons{
    {{{29.8f, 0, 27.6f}, 20}, {{4.2f, 0, -5.6f}, 110}, {{-33.5f, 0, -22}, 60}}};

// The lockers' pivots in the entrance hall. Both face +z, with 4 m of clear floor for the camera. Their backs
// stand clear of the wall's wooden rail, which would otherwise show inside them.
inline constexpr Vec3 kOutfitLocker{-8.2f, 0, -7.25f};
inline constexpr Vec3 kUniformLocker{0.2f, 0, -7.25f};

// The whole seaward edge of the boardwalk, and the water below it. Nothing solid lies under the water.
inline constexpr Vec3 kShore{38.9f, 0, 6};
inline constexpr Volume kShoreVolume{{38.9f, 1, 2.5f}, {2.2f, 2, 61}};
inline constexpr Volume kWaterVolume{{50.3f, plan::kSeaLevel - 1, 2.5f}, {20, 2, 80}};

// A Killer Rush map: open floor, at the height of its player start, with room for a crowd.
struct Arena {
  Area area;
  Spot playerStart;
  std::array<Vec3, 6> spawns;
};
inline constexpr Arena kRooftopArena{plan::kRooftop,
                                     {{3, plan::kRoofLevel, 0}, 90},
                                     {{{-7, plan::kRoofLevel, -4},
                                       {-7, plan::kRoofLevel, 4},
                                       {0, plan::kRoofLevel, 4},
                                       {6, plan::kRoofLevel, -4},
                                       {12, plan::kRoofLevel, 3},
                                       {12, plan::kRoofLevel, -3}}}};
inline constexpr Arena kGymArena{
    plan::kGym,
    {{18, 0, 22}, 90},
    {{{12, 0, 17}, {12, 0, 26}, {20, 0, 17}, {20, 0, 27}, {28, 0, 17}, {28, 0, 26}}}};
inline constexpr Arena kEntranceArena{
    {-20, -28, 12, -8},
    {{-4, 0, -22}, 0},
    {{{-16, 0, -11}, {-4, 0, -11}, {8, 0, -11}, {-16, 0, -21}, {-4, 0, -16}, {8, 0, -21}}}};

}  // namespace content::spots
