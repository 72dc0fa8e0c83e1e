#include "content/scenes/school/Doors.h"

#include "content/scenes/common/Volumes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/player/DoorInteract.h"
#include "game/player/DoorScript.h"

namespace content {
namespace {

// The volume in a doorway, in its own space, in metres: as wide as the opening and reaching a step to
// either side, so that she can use the door from both.
constexpr Vec3 kSwingReach{1.5f, 2.2f, 1.8f};
// The glass doors see people coming from further off, so they are open by the time one gets there.
constexpr Vec3 kSlidingReach{3.2f, 2.4f, 4.4f};
constexpr float kReachCentre = 1.1f;
// Seconds for the glass to slide across.
constexpr float kSlideSeconds = 0.6f;
constexpr std::string_view kDoorLabel = "Open / Close";

ClipPtr Hold(std::string name, const Vec3& at) {
  return AnimationClip{std::move(name), kSlideSeconds}.Move("", {{0, at}}).Share();
}

// The leaf is its own animation's root: closed where it was built, open one travel along its side.
ControllerPtr SlideController(const Vec3& closed, float side) {
  const Vec3 open = closed + kRight * side * SlidingDoor::kTravel;
  return PlayByFlag("Open", Hold("Closed", closed), Hold("Open", open), kSlideSeconds);
}

void AddSwingDoor(const SwingDoor& door) {
  if (!door.doorway || !door.leaf) return;
  Object& doorway = *door.doorway;
  AddTrigger(doorway, kSwingReach, kUp * kReachCentre);
  auto& hinge = doorway.Add<game::DoorInteract>();
  hinge.doorObject = door.leaf;
  hinge.openRot = door.openAngles;
  hinge.closeRot = door.closedAngles;
  hinge.isOpen = true;
  AddInteract(doorway, PromptText(doorway.GetScene(), kDoorLabel))
      .Bind(hinge, &game::DoorInteract::OpenClose);
}

void AddSlidingDoor(const SlidingDoor& door) {
  if (!door.root || !door.left || !door.right) return;
  AddTrigger(*door.root, kSlidingReach, kUp * kReachCentre);
  door.root->Add<game::DoorScript>();
  door.left->Add<Animator>(SlideController(door.left->LocalPosition(), -1));
  door.right->Add<Animator>(SlideController(door.right->LocalPosition(), 1));
}

}  // namespace

void AddDoors(School& school) {
  for (const SwingDoor& door : school.campus.doors) AddSwingDoor(door);
  for (const SlidingDoor& door : school.campus.slidingDoors) AddSlidingDoor(door);
}

}  // namespace content
