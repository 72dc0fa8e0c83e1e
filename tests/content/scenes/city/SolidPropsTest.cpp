// What stands about her room and her yard is solid to her: walked straight at by the keys, with the camera
// behind her, she stops at each piece instead of passing into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/OrbitRig.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using playtest::Driver;

// Seconds for the camera to settle behind her, and of walking, enough to cross the piece and more.
constexpr double kSettle = 0.3;
constexpr double kWalking = 1.5;
// Metres about her pivot that her legs and skirt fill: none of it may stand in a piece.
constexpr float kBodyHalfWidth = 0.2f;
// Metres: she walks up to the piece, to within the breadth of her capsule beyond her body.
constexpr float kUpTo = 0.2f;

struct Piece {
  const char* scene;
  const char* name;
  // Where she starts, on open floor, and the way that she walks, in world degrees.
  Vec2 start;
  float heading;
  // The piece's footprint on the floor, as drawn.
  Vec2 low, high;
};

const Piece kPieces[] = {
    {"Apartment", "the desk's chair", {0.6f, -0.8f}, 90, {1.925f, -1.025f}, {2.375f, -0.575f}},
    {"Apartment", "the front cushion", {-0.4f, -1.85f}, 0, {-0.625f, -1.175f}, {-0.175f, -0.725f}},
    {"Apartment", "the back cushion", {-0.4f, 1.2f}, 180, {-0.625f, 0.125f}, {-0.175f, 0.575f}},
    {"Apartment", "the bed", {1.6f, 0.6f}, 0, {0.55f, 1.525f}, {2.65f, 2.575f}},
    {"Apartment", "the wardrobe", {-1.6f, -2.0f}, -90, {-3.15f, -2.55f}, {-2.45f, -1.55f}},
    {"Apartment", "the bookcase", {-1.0f, -1.2f}, 180, {-1.8f, -2.58f}, {-0.2f, -2.24f}},
    {"DEMO JAPAN", "the mailbox", {-8.2f, -45.45f}, 90, {-7.14f, -45.66f}, {-6.76f, -45.24f}},
    {"DEMO JAPAN", "the front pots", {-10.05f, -43.6f}, 0, {-10.16f, -42.91f}, {-9.94f, -41.79f}},
};

// Metres by which a body of the given half width about `at` reaches into the footprint; less than 0, the gap
// between them along the way that she walks.
float Reach(const Vec2& at, const Piece& piece) {
  const float inX = std::min(at.x + kBodyHalfWidth - piece.low.x, piece.high.x - (at.x - kBodyHalfWidth));
  const float inZ = std::min(at.y + kBodyHalfWidth - piece.low.y, piece.high.y - (at.y - kBodyHalfWidth));
  return std::min(inX, inZ);
}

class SolidProps : public testing::TestWithParam<Piece> {};

TEST_P(SolidProps, SheWalksIntoThePieceAndStopsAtIt) {
  const Piece& piece = GetParam();
  Driver driver{{.scene = piece.scene}};
  // On the floor where she starts.
  const float floor = driver.Player().Position().y;
  driver.Place("Player", {piece.start.x, floor, piece.start.y}, piece.heading);
  driver.The<OrbitRig>().xAxis.value = piece.heading;
  driver.Wait(kSettle);
  float deepest = -1e9f;
  driver.Key("W", true);
  for (const double end = driver.Now() + kWalking; driver.Now() < end;) {
    driver.Frame();
    const Vec3 at = driver.Player().Position();
    deepest = std::max(deepest, Reach({at.x, at.z}, piece));
  }
  EXPECT_LE(deepest, 0) << "she walked " << deepest << " m into " << piece.name;
  EXPECT_GT(deepest, -kUpTo) << "she stopped " << -deepest << " m short of " << piece.name;
}

INSTANTIATE_TEST_SUITE_P(AtHome, SolidProps, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<Piece>& info) {
                           return std::to_string(info.index);
                         });

}  // namespace
