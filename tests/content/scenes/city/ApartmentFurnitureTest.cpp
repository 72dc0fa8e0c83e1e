// Her room's furniture is solid to her: walked straight at by the keys, with the camera behind her, she stops
// at each piece instead of passing into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/city/Apartment.h"
#include "engine/camera/OrbitRig.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using content::city::apartment::kFloor;
using playtest::Driver;

// Seconds for the camera to settle behind her, and of walking, enough to cross the piece and more.
constexpr double kSettle = 0.3;
constexpr double kWalking = 1.5;
// Metres about her pivot that her legs and skirt fill: none of it may stand in a piece.
constexpr float kBodyHalfWidth = 0.2f;

struct Piece {
  const char* name;
  // Where she starts, on open floor, and the way that she walks, in world degrees.
  Vec2 start;
  float heading;
  // The piece's footprint on the floor, as drawn.
  Vec2 low, high;
};

const Piece kPieces[] = {
    {"the desk's chair", {0.6f, -0.8f}, 90, {1.925f, -1.025f}, {2.375f, -0.575f}},
    {"the cushion before the low table", {0.6f, -0.95f}, -90, {-0.625f, -1.175f}, {-0.175f, -0.725f}},
    {"the cushion behind the low table", {0.6f, 0.35f}, -90, {-0.625f, 0.125f}, {-0.175f, 0.575f}},
    {"the bed", {1.6f, 0.6f}, 0, {0.55f, 1.525f}, {2.65f, 2.575f}},
    {"the wardrobe", {-1.6f, -2.0f}, -90, {-3.15f, -2.55f}, {-2.45f, -1.55f}},
    {"the bookcase", {-1.0f, -1.2f}, 180, {-1.8f, -2.58f}, {-0.2f, -2.24f}},
};

// Metres by which a body of the given half width about `at` reaches into the footprint; 0 if clear of it.
float Depth(const Vec2& at, const Piece& piece) {
  const float inX = std::min(at.x + kBodyHalfWidth - piece.low.x, piece.high.x - (at.x - kBodyHalfWidth));
  const float inZ = std::min(at.y + kBodyHalfWidth - piece.low.y, piece.high.y - (at.y - kBodyHalfWidth));
  return std::max(0.f, std::min(inX, inZ));
}

TEST(ApartmentFurniture, SheWalksIntoEachPieceAndStopsAtIt) {
  Driver driver{{.scene = "Apartment"}};
  auto& rig = driver.The<OrbitRig>();
  for (const Piece& piece : kPieces) {
    driver.Place("Player", {piece.start.x, kFloor, piece.start.y}, piece.heading);
    rig.xAxis.value = piece.heading;
    driver.Wait(kSettle);
    float deepest = 0;
    driver.Key("W", true);
    for (const double end = driver.Now() + kWalking; driver.Now() < end;) {
      driver.Frame();
      const Vec3 at = driver.Player().Position();
      deepest = std::max(deepest, Depth({at.x, at.z}, piece));
    }
    driver.Key("W", false);
    driver.Frame();
    EXPECT_EQ(deepest, 0) << "she walked " << deepest << " m into " << piece.name;
  }
}

}  // namespace
