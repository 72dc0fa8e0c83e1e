#include "content/campus/Spots.h"

namespace content::spots {
namespace {

// Where friends stand in a ring before class.
constexpr Vec3 kByFountain{-13, 0, 22};
constexpr Vec3 kOnFrontSteps{-9.5f, 0, -11};
constexpr Vec3 kInHall{-4, 0, -2.5f};
constexpr Vec3 kByGymDoor{4.6f, 0, 22};
constexpr Vec3 kInCorridor{9, 0, 6};
constexpr Vec3 kUnderCherries{9, 0, -20.5f};
constexpr Vec3 kInSeaGarden{25, 0, 7};
constexpr Vec3 kOnRoof{-3, plan::kRoofLevel, 0};
constexpr float kRingRadius = 0.95f;

// Stops on the way there. The lonely ones are the player's chance.
constexpr Vec3 kAvenue{-4, 0, -15};
constexpr Vec3 kShoeLockers{-6.8f, 0, 2.4f};
constexpr Vec3 kNoticeBoard{-1, 0, 6};
constexpr Vec3 kCourtyardDoor{-4, 0, 12};
constexpr Vec3 kBicycles{-27, 0, -21.5f};
constexpr Vec3 kWestAlley{-35, 0, -2};
constexpr Vec3 kWestGarden{-26, 0, 22};
constexpr Vec3 kEastWalk{14, 0, -11};
constexpr Vec3 kVendingMachines{18.6f, 0, -2};
constexpr Vec3 kGymAlley{12, 0, 11};
constexpr Vec3 kStairFoot{-13, 0, 6};

struct Row {
  Spot start;
  std::vector<Vec3> stops;
  Vec3 ring;
  // Where in the ring, as a bearing from its middle.
  float bearing;
  int seat;
  int bench;
  // -1 for the bench's left seat, 1 for its right.
  float side;
};

StudentDay DayOf(const Row& row) {
  const Spot& bench = kLunchBenches.at(static_cast<std::size_t>(row.bench));
  StudentDay day{.start = row.start,
                 .route = row.stops,
                 .chatLook = row.ring,
                 .desk = Seat(row.seat).position,
                 .lunch = bench.At({0.48f * row.side, 0, 0}),
                 .lunchLook = bench.At({0.3f * row.side, 0, 3})};
  day.route.push_back(Spot{row.ring, row.bearing}.At({0, 0, kRingRadius}));
  return day;
}

std::vector<StudentDay> MakeDays() {
  const Row rows[kDayCount] = {
      {{{-3, 0, -11}, 0}, {kNoticeBoard}, kByFountain, 0, 2, 0, -1},
      {{{-7, 0, -19}, 0}, {kAvenue, kWestAlley, kWestGarden}, kByFountain, 180, 1, 4, -1},
      {{{-1, 0, -19}, 0}, {kEastWalk, kVendingMachines, kGymAlley}, kByFountain, 140, 3, 1, -1},
      {{{-7, 0, -17.5f}, 0}, {kAvenue, kShoeLockers, kCourtyardDoor}, kByFountain, 220, 0, 1, 1},
      {{{-1, 0, -17.5f}, 0}, {kAvenue, kWestAlley, kWestGarden}, kByFountain, 260, 5, 4, 1},
      {{{-2.4f, 0, -20.5f}, 0}, {kNoticeBoard}, kByGymDoor, 0, 20, 3, 1},
      {{{-5.6f, 0, -21}, 0}, {kShoeLockers}, kByGymDoor, 180, 6, 3, -1},
      {{{-14, 0, -21.5f}, -90}, {kBicycles}, kOnFrontSteps, 0, 7, 6, -1},
      {{{-5.5f, 0, -13}, 0}, {kShoeLockers}, kOnFrontSteps, 120, 8, 6, 1},
      {{{-24, 0, -21.5f}, 90}, {kAvenue}, kOnFrontSteps, 240, 9, 11, -1},
      {{{-2.6f, 0, -15.5f}, 0}, {kCourtyardDoor}, kInHall, 90, 10, 2, -1},
      {{{6, 0, -11}, -90}, {kNoticeBoard}, kInHall, 270, 11, 2, 1},
      {{{2, 0, -11.5f}, 90}, {kVendingMachines}, kInCorridor, 90, 12, 0, 1},
      {{{-4, 0, -4.6f}, 0}, {kGymAlley}, kInCorridor, 270, 13, 5, -1},
      {{{0.5f, 0, -21.5f}, 90}, {kEastWalk}, kUnderCherries, 30, 14, 7, -1},
      {{{-4, 0, -18}, 0}, {kEastWalk}, kUnderCherries, 210, 15, 7, 1},
      {{{10, 0, -11}, 90}, {kVendingMachines}, kInSeaGarden, 90, 16, 10, -1},
      {{{-4, 0, 4}, 0}, {kGymAlley}, kInSeaGarden, 270, 17, 10, 1},
      {{{-5, 0, 0}, 0}, {kStairFoot}, kOnRoof, 0, 18, 8, -1},
      {{{2, 0, 6}, -90}, {kStairFoot}, kOnRoof, 180, 19, 8, 1},
      {{{-20, 0, 6}, 90}, {kStairFoot}, kOnRoof, 90, 21, 9, -1},
      {{{-18, 0, -11}, -90}, {kBicycles}, kUnderCherries, 120, 22, 11, 1},
      {{{-4, 0, 14}, 0}, {kWestGarden}, kByGymDoor, 270, 23, 5, 1},
      {{{14, 0, 6}, 90}, {kVendingMachines}, kInSeaGarden, 180, 24, 9, 1},
  };
  std::vector<StudentDay> days;
  for (const Row& row : rows) days.push_back(DayOf(row));
  return days;
}

}  // namespace

const std::vector<StudentDay>& StudentDays() {
  static const std::vector<StudentDay> days = MakeDays();
  return days;
}

}  // namespace content::spots
