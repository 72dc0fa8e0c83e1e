/*
 * Builds a small, playable piece of the school for tests, and gives tests the means to press keys,
 * touch controls and read the interface. BuildCorner fills one School in a fixed order: the ground
 * and gate, the player with her camera, the interface, the students, the doors, the navigation
 * mesh, and last the parts that work on the finished school. Later steps read what earlier ones
 * stored in that School or named in the scene. Corner hands this builder to its Stage, then drives
 * and inspects the result through the Stage.
 */
#include "content/scenes/school/SchoolCorner.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/characters/Roster.h"
#include "content/scenes/common/Walkable.h"
#include "content/scenes/school/Ball.h"
#include "content/scenes/school/Doors.h"
#include "content/scenes/school/Interface.h"
#include "content/scenes/school/Students.h"
#include "content/widgets/Widgets.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "game/Tags.h"
#include "game/frame/GameOver.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"
#include "support/ClassYard.h"

namespace support {
namespace {

using namespace engine;
using content::Person;
using content::School;
using content::Student;

constexpr Vec2 kFloorSize{24, 24};
constexpr float kFloorThickness = 0.4f;
constexpr Vec3 kWallCentre{3, 1.5f, 4};
constexpr Vec3 kWallSize{8, 3, 0.2f};
constexpr float kDoorWidth = 1.2f;
constexpr Vec3 kStudentSpacing{1.6f, 0, 0};
constexpr Vec3 kGate{-10, 0, -10};

void AddGround(Scene& scene) {
  Object& ground = scene.Create("Ground");
  // The box is lowered by half its thickness, so it spans y from -0.4 to 0 and its top lies level
  // with the painted floor.
  ground.Add<BoxCollider>(Vec3{kFloorSize.x, kFloorThickness, kFloorSize.y},
                          Vec3{0, -kFloorThickness / 2, 0});
  AddMesh(ground, "Floor", MeshBuilder{}.Paint(content::palette::kPaving).Floor(Vec3{0}, kFloorSize).Build())
      .isStatic = true;
  // AddStander looks the gate up by this name as the students' exit, so it has to exist before the
  // first of them is added.
  scene.Create("Gate", kGate);
}

void BakeNavigation(Scene& scene) {
  // With a floor of 24 by 24 the corner is (12, 0, 12), so the baked box covers the whole floor,
  // from one unit below it to three above.
  const Vec3 corner{kFloorSize.x / 2, 0, kFloorSize.y / 2};
  scene.Use<NavMesh>().Bake(-corner - kUp, corner + kUp * 3.f);
}

// Two panes of glass that slide apart from the middle.
content::SlidingDoor AddSlidingDoor(Scene& scene) {
  Object& root = scene.Create("SlidingDoor", kSlidingDoorway);
  const Vec3 pane{content::SlidingDoor::kTravel, 2.2f, 0.05f};
  const auto addPane = [&](std::string name, float side) -> Object& {
    // Each pane is centred half its own width from the middle, so the two closed panes meet there
    // without overlapping.
    Object& leaf = root.AddChild(std::move(name), kRight * side * pane.x / 2.f);
    AddMesh(leaf, "Mesh",
            MeshBuilder{}.Paint(content::palette::kSkyBlue).Box(kUp * pane.y / 2.f, pane).Build());
    return leaf;
  };
  Object& left = addPane("Left", -1);
  return {root, left, addPane("Right", 1)};
}

// A wall with a doorway in it, and a leaf that swings shut across the doorway.
content::SwingDoor AddWallWithDoor(Scene& scene) {
  Object& wall = scene.Create("Wall");
  // What the doorway leaves of the wall is halved: (8 - 1.2) / 2 = 3.4 for each part. Their
  // centres lie 2.3 either side of x = 3, so the parts span -1 to 2.4 and 3.6 to 7, with the gap
  // centred on kDoorway.
  const float side = (kWallSize.x - kDoorWidth) / 2;
  for (const float sign : {-1.0f, 1.0f}) {
    const Vec3 centre = kWallCentre + kRight * sign * (kDoorWidth + side) / 2.f;
    Object& part = wall.AddChild("Part", centre);
    part.Add<BoxCollider>(Vec3{side, kWallSize.y, kWallSize.z});
    AddMesh(part, "Mesh",
            MeshBuilder{}
                .Paint(content::palette::kPlaster)
                .Box(Vec3{0}, {side, kWallSize.y, kWallSize.z})
                .Build());
  }
  // The hinge stands on the gap's right edge, at x = 3.6. The leaf's box is offset by half a door
  // width to the left, so turning the leaf swings it about that edge, and at zero rotation it
  // fills the gap.
  Object& hinge = scene.Create("Hinge", kDoorway + kRight * (kDoorWidth / 2));
  Object& leaf = hinge.AddChild("Leaf");
  const Vec3 leafSize{kDoorWidth, 2.1f, 0.06f};
  const Vec3 leafCentre{-kDoorWidth / 2, leafSize.y / 2, 0};
  // The leaf starts open, and its collider starts disabled to go with that.
  leaf.Add<BoxCollider>(leafSize, leafCentre).SetEnabled(false);
  AddMesh(leaf, "Mesh", MeshBuilder{}.Paint(content::palette::kBark).Box(leafCentre, leafSize).Build());
  const Vec3 open{0, 90, 0};
  // The starting pose has to match the open angle that is returned with the door below.
  leaf.SetLocalRotation(Euler(open));
  return {leaf, open, Vec3{0}, scene.Create("Doorway", kDoorway)};
}

// Someone who stands at their spot all day, facing her start, with everything a student of the school has.
Student AddStander(School& school, const Person& person, const Vec3& spot) {
  // The start and the only waypoint are the same spot, so the day's route leads nowhere else.
  content::spots::StudentDay day = DayIn(spot, {spot}, kPlayerStart);
  day.start.yaw = YawOf(kPlayerStart - spot);
  // These are taken from the school as it is now, so the player and the rig must be in it before
  // any student is added.
  const content::StudentSetting setting{.exit = school.scene->FindNamed("Gate"),
                                        .player = school.player.root,
                                        .playerHead = school.player.body.head,
                                        .playerRightHand = school.player.body.rightHand,
                                        .rig = school.rig};
  return content::AddStudent(*school.scene, person, day, 1, setting);
}

// A name that is not in the roster gives the first classmate instead of an error, so a misspelt
// option shows up as the wrong student.
const Person& Classmate(const std::string& name) {
  for (const Person& person : content::roster::Classmates()) {
    if (person.name == name) return person;
  }
  return content::roster::Classmates().front();
}

}  // namespace

School BuildCorner(Scene& scene, const CornerOptions& options) {
  School school;
  AddGround(scene);
  // Only the Walkable part of the school is assigned; the members that School adds to it keep
  // their defaults until the steps below fill them.
  static_cast<content::Walkable&>(school) =
      content::AddWalkable(scene, {kPlayerStart, 0}, content::ui::TouchLayout::kSchool);

  content::AddInterface(school);

  for (std::size_t number = 0; number < options.classmates.size(); ++number) {
    // Spots may be fewer than classmates: those without one fall back to the row, at the place of
    // their own number. With one spot and two classmates, the second stands at (1.6, 0, 1).
    const Vec3 spot = number < options.spots.size()
                          ? options.spots[number]
                          : kFirstStudent + kStudentSpacing * static_cast<float>(number);
    school.classmates.push_back(AddStander(school, Classmate(options.classmates[number]), spot));
  }
  if (options.senpai) {
    school.senpai = AddStander(school, content::roster::Haruto(), kSenpaiSpot);
    // The pointer is copied here, so school.gameOver must be set by now.
    school.senpai.root->Add<game::Senpai>()._gameOver = school.gameOver;
  }
  if (options.femaleSenpai) {
    school.femaleSenpai = AddStander(school, content::roster::FemaleSenpai(), kFemaleSenpaiSpot);
    school.femaleSenpai.root->Add<game::Senpai>()._gameOver = school.gameOver;
    school.femaleSenpai.root->SetActive(false);
  }
  if (options.door) school.campus.doors.push_back(AddWallWithDoor(scene));
  if (options.slidingDoor) school.campus.slidingDoors.push_back(AddSlidingDoor(scene));
  // The bake comes after the wall and doors, since a mesh baked earlier would know nothing of
  // them.
  BakeNavigation(scene);

  content::AddStudentInterface(school);
  content::AddDoors(school);
  if (options.ball) {
    content::AddBall(school);
    // The ball is found by name and moved from wherever AddBall put it to the corner's own spot.
    scene.FindNamed("Ball")->SetPosition(kBallSpot);
  }
  return school;
}

// The options are captured by value because the builder can run again after the constructor's
// argument is gone. It also captures this, so a Corner must stay where it was made. The school is
// declared before the stage, so it already exists when the stage first builds.
Corner::Corner(const CornerOptions& options, playtest::Options launch)
    : stage{[this, options](Scene& scene) { school = BuildCorner(scene, options); }, std::move(launch)} {}

void Corner::HoldKey(const std::string& key, double seconds) {
  stage.Key(key, true);
  stage.Wait(seconds);
  stage.Key(key, false);
  stage.Frame();
}

void Corner::TouchControl(const std::string& label, double seconds) {
  // The first control that matches by label or by name decides: if it is covered this throws, even
  // if a later one would match too.
  for (const ControlReport& control : InspectUi(stage.GetScene()).controls) {
    if (control.label != label && control.name != label) continue;
    if (control.covered) throw playtest::Error(label + " is covered");
    stage.Touch(1, control.point, true);
    // This frame lets the press be seen even when seconds is 0; without it, press and release
    // could fall together.
    stage.Frame();
    stage.Wait(seconds);
    stage.Touch(1, control.point, false);
    stage.Frame();
    return;
  }
  throw playtest::Error("no control reads " + label);
}

std::string Corner::Subtitle() {
  const auto& talk = stage.The<game::TalkNpc>();
  // Before a conversation has given the component a text, the subtitle is empty.
  return talk._text ? talk._text->Text() : std::string{};
}

std::vector<std::string> Corner::PromptLabels() {
  std::vector<std::string> labels;
  // Only direct children of the canvas container are looked at, so a prompt nested deeper is not
  // listed.
  for (const Object* pinned : stage.The<Canvas>().Container().Children()) {
    if (pinned->Name() == "Prompt") labels.push_back(pinned->GetInChildren<Label>()->Text());
  }
  return labels;
}

int Corner::MarkerCount() {
  const auto& pinned = stage.The<Canvas>().Container().Children();
  return static_cast<int>(
      std::ranges::count_if(pinned, [](const Object* widget) { return widget->Name() == "Marker"; }));
}

}  // namespace support
