/*
 * Plays a hinged door, a sliding glass door and a basketball in a small staged corner instead of
 * the whole school. Each test first builds its corner through Restart with just the props it
 * needs, then places people, presses keys and lets staged time run before it reads the components'
 * state. The waits matter: prompts, triggers and moving leaves are read only after the stage has
 * had time to update them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/scenes/school/SchoolCorner.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/frame/ConfigGame.h"
#include "game/player/Basketball.h"
#include "game/player/DoorInteract.h"
#include "game/player/DoorScript.h"
#include "game/player/PromptLook.h"
#include "game/player/UniversalInteract.h"

namespace {

using namespace engine;
using support::Corner;

// In the doorway, a step short of the leaf.
constexpr Vec3 kInDoorway = support::kDoorway - Vec3{0, 0, 0.6f};

class Interactables : public testing::Test {
 protected:
  // Must come before Doorway() or Door(), which dereference the optional unchecked. A second call
  // destroys the earlier corner, so references taken from it dangle.
  Corner& Restart(const support::CornerOptions& options) {
    _corner.reset();
    return _corner.emplace(options);
  }
  Object& Doorway() { return _corner->stage.Find("Doorway"); }
  game::DoorInteract& Door() { return Doorway().Require<game::DoorInteract>(); }

  std::optional<Corner> _corner;
};

TEST_F(Interactables, HoldingInteractInTheDoorwayTurnsTheDoorOnceASecond) {
  Corner& corner = Restart({.classmates = {}, .door = true});
  corner.stage.Place("Player", kInDoorway, 0);
  corner.stage.Wait(0.2);
  ASSERT_TRUE(Doorway().Require<game::UniversalInteract>().Trigger);
  EXPECT_EQ(corner.PromptLabels(), std::vector<std::string>{"Open / Close"});

  int turns = 0;
  bool wasOpen = Door().isOpen;
  corner.stage.Key("E", true);
  for (int frame = 0; frame < 150; ++frame) {
    corner.stage.Frame();
    // Adds one on each frame where the state differs from the frame before: false to true counts
    // 1, true to true counts 0. Three turns that end shut also mean that the door began open.
    turns += Door().isOpen != std::exchange(wasOpen, Door().isOpen);
  }
  corner.stage.Key("E", false);
  EXPECT_EQ(turns, 3);
  EXPECT_FALSE(Door().isOpen);

  // Shut, the leaf blocks the way and has swung across the doorway.
  corner.stage.Wait(1.5);
  Object& leaf = *Door().doorObject;
  EXPECT_TRUE(leaf.Require<BoxCollider>().IsEnabled());
  // For unit quaternions the dot product is the cosine of half the angle between them, so 0.999
  // allows about 5 degrees off the closed pose.
  EXPECT_NEAR(glm::dot(leaf.LocalRotation(), Euler(Door().closeRot)), 1, 1e-3f);
  corner.HoldKey("E", 0.1);
  EXPECT_TRUE(Door().isOpen);
  EXPECT_FALSE(leaf.Require<BoxCollider>().IsEnabled());
}

TEST_F(Interactables, AnInteractableShowsItsMarkerFromAfarAndNothingWhileSwitchedOff) {
  Corner& corner = Restart({.classmates = {}, .door = true});
  // The marker's range ends somewhere between these two distances, and both are too far for the
  // prompt.
  for (const float away : {5.f, 7.f}) {
    corner.stage.Place("Player", support::kDoorway - Vec3{0, 0, away}, 0);
    corner.stage.Wait(0.3);
    EXPECT_TRUE(corner.PromptLabels().empty()) << away;
    EXPECT_EQ(corner.MarkerCount(), away < 6 ? 1 : 0) << away;
  }

  Doorway().Require<game::UniversalInteract>().SetEnabled(false);
  corner.stage.Place("Player", kInDoorway, 0);
  corner.stage.Wait(0.3);
  EXPECT_TRUE(corner.PromptLabels().empty());
  EXPECT_EQ(corner.MarkerCount(), 0);
  corner.HoldKey("E", 0.5);
  // The door starts open, so still open means that the key did nothing. At one turn a second, half
  // a second is too short to shut it and open it again.
  EXPECT_TRUE(Door().isOpen);
}

TEST_F(Interactables, AGlassDoorStaysOpenWhileAnyoneStandsInIt) {
  Corner& corner = Restart({.classmates = {"Kenta"}, .slidingDoor = true});
  Object& door = corner.stage.Find("SlidingDoor");
  const auto opens = [&] { return door.Child(0).Require<Animator>().GetBool("Open"); };
  corner.stage.Wait(0.2);
  EXPECT_FALSE(opens());

  corner.stage.Place("Player", support::kSlidingDoorway, 0);
  corner.stage.Wait(0.2);
  EXPECT_TRUE(opens());
  // Kenta steps in before the player leaves, so the doorway is not empty in between.
  corner.stage.Place("Kenta", support::kSlidingDoorway + Vec3{0.5f, 0, 0.5f});
  corner.stage.Wait(0.2);
  corner.stage.Place("Player", support::kPlayerStart, 0);
  corner.stage.Wait(0.2);
  EXPECT_TRUE(opens());
  corner.stage.Place("Kenta", support::kFirstStudent);
  corner.stage.Wait(0.2);
  EXPECT_FALSE(opens());
  // Shut, the panes are back in the middle.
  corner.stage.Wait(1);
  // The flag drops before the panes arrive, hence the extra second. This pane rests half its
  // travel to the negative side.
  EXPECT_NEAR(door.Child(0).LocalPosition().x, -content::SlidingDoor::kTravel / 2, 1e-3f);
}

TEST_F(Interactables, SheLiftsTheBallWithAShortHoldAndThrowsItOnceTheLockoutIsOver) {
  Corner& corner = Restart({.classmates = {"Kenta"}, .ball = true});
  Object& ball = corner.stage.Find("Ball");
  auto& basketball = ball.Require<game::Basketball>();
  const Vec3 facing{0, 0, 1};
  // Subtracting the spot's own height puts her at y = 0, with the ball 0.6 ahead along +z.
  corner.stage.Place("Player", support::kBallSpot - Vec3{0, support::kBallSpot.y, 0.6f}, 0);
  corner.stage.Wait(0.2);
  ASSERT_TRUE(basketball.Trigger);

  corner.stage.Key("E", true);
  const double from = corner.stage.Now();
  ASSERT_TRUE(corner.stage.WaitUntil([&] { return basketball.isTaken; }, 1));
  // Accepts a hold of 0.16 to 0.28 seconds.
  EXPECT_NEAR(corner.stage.Now() - from, 0.22, 0.06);
  EXPECT_TRUE(game::ConfigGame::isInteracting);
  EXPECT_TRUE(corner.Player().Require<Animator>().GetBool("Hold"));

  // Held on through the lockout, the press does not throw it too.
  corner.stage.Wait(0.7);
  corner.stage.Key("E", false);
  corner.stage.Wait(0.3);
  EXPECT_TRUE(basketball.isTaken);
  EXPECT_EQ(corner.PromptLabels(), std::vector<std::string>{"Throw"});
  EXPECT_LT(glm::length(Flat(ball.Position() - corner.Player().Position())), 0.5f);

  // With her hands full she reaches nobody.
  corner.stage.Place("Kenta", corner.Player().Position() + facing);
  corner.stage.Wait(0.2);
  EXPECT_FALSE(corner.Classmate().Require<game::PromptLook>()._promptObject);
  // Kenta stood one unit ahead, right in the line of the coming throw.
  corner.stage.Place("Kenta", support::kFirstStudent);

  corner.HoldKey("E", 0.05);
  EXPECT_FALSE(basketball.isTaken);
  EXPECT_FALSE(game::ConfigGame::isInteracting);
  EXPECT_FALSE(corner.Player().Require<Animator>().GetBool("Hold"));
  const Vec3 release = ball.Position();
  corner.stage.Wait(0.3);
  const Vec3 flight = ball.Position() - release;
  // 1.5 units in 0.3 seconds is an average of at least 5 a second forward.
  EXPECT_GT(glm::dot(flight, facing), 1.5f);
  EXPECT_LT(std::abs(flight.x), 0.3f);
}

}  // namespace
