// A corner of the school with only what her reach, her talks, the doors and the ball need: a sunny floor, a
// wall, a door, the camera on its rig, the interface, Roviz and a few students. Built the way the school is
// built, with the school's own pieces.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/school/School.h"
#include "support/Stage.h"

namespace support {

struct CornerOptions {
  // Classmates by their names in the roster; the senpai stands there too when asked for.
  std::vector<std::string> classmates = {"Kenta"};
  // Where each classmate stands all day; by default in a row ahead of her, from kFirstStudent.
  std::vector<engine::Vec3> spots;
  bool senpai = false;
  // Custom mode's other senpai, inactive until the mode shows her.
  bool femaleSenpai = false;
  bool ball = false;
  bool door = false;
  bool slidingDoor = false;
};

// Where things stand. She starts at the origin, facing +z, with the first classmate ahead of her.
inline constexpr engine::Vec3 kPlayerStart{0, 0, 0};
inline constexpr engine::Vec3 kFirstStudent{0, 0, 1};
// Far enough from the first that a follower of hers is out of reach while she talks to the one there.
inline constexpr engine::Vec3 kMioSpot{6, 0, 1};
inline constexpr engine::Vec3 kBallSpot{-3, 0.12f, 1};
inline constexpr engine::Vec3 kDoorway{3, 0, 4};
inline constexpr engine::Vec3 kSenpaiSpot{-1.5f, 0, 2.5f};
inline constexpr engine::Vec3 kFemaleSenpaiSpot{-2.5f, 0, 2.5f};
inline constexpr engine::Vec3 kSlidingDoorway{-6, 0, 4};

// The school, as far as the corner has it. The pointers last as long as the scene.
content::School BuildCorner(engine::Scene& scene, const CornerOptions& options);

// The corner, played. A replay of the day builds it afresh, and `school` with it.
struct Corner {
  explicit Corner(const CornerOptions& options = {}, playtest::Options launch = {});

  // Holds a key for so long, lets it go, and lets the release reach the game.
  void HoldKey(const std::string& key, double seconds);
  // Presses the visible control with that label or name with a finger, as a phone's player would, and holds
  // it for so long.
  void TouchControl(const std::string& label, double seconds = 0);
  // Whatever the conversation is typing.
  std::string Subtitle();
  // What stands pinned over the world: the labels of the prompts, and the number of markers.
  std::vector<std::string> PromptLabels();
  int MarkerCount();
  engine::Object& Classmate(std::size_t index = 0) { return *school.classmates.at(index).root; }
  engine::Object& Player() { return *school.player.root; }

  content::School school;
  Stage stage;
};

}  // namespace support
