#pragma once

#include <string>
#include <vector>

#include "content/campus/Spots.h"
#include "content/scenes/school/Students.h"
#include "playtest/Driver.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace game {
class ConfigGame;
class DayCycle;
class GameOver;
class MessageManager;
class PoliceSchool;
}  // namespace game

namespace support {

// A walled yard for students, with the managers of a school day and the player, with her reach and under her
// camera, standing in its south-west corner. The wall across the middle leaves a gap in its west end.
//
//     +-----------------------+  z = 15
//     |                       |
//     |     ==========wall==  |  z = 0, from x = -9 to 15
//     |                       |
//     | P                     |  z = -15
//     +-----------------------+
//   x = -15                 x = 15
struct ClassYard {
  static constexpr float kHalfSize = 15;
  static constexpr engine::Vec3 kWallCentre{3, 1.5f, 0};
  static constexpr engine::Vec3 kWallSize{24, 3, 0.4f};
  // The gate where those who go home leave.
  static constexpr engine::Vec3 kExit{-13, 0, -13};

  engine::Scene* scene = nullptr;
  engine::Object* player = nullptr;
  engine::Object* canvas = nullptr;
  engine::Animator* playerAnimator = nullptr;
  engine::ClipPlayer* playerClips = nullptr;
  game::ConfigGame* config = nullptr;
  game::DayCycle* dayCycle = nullptr;
  game::PoliceSchool* police = nullptr;
  game::MessageManager* feed = nullptr;
  game::GameOver* gameOver = nullptr;
  content::StudentSetting setting;
};

// Builds the yard. The students go in with AddStudent, before the scene starts.
ClassYard BuildClassYard(engine::Scene& scene);

// A day whose every place is given in the yard; `route` ends at the chat spot.
content::spots::StudentDay DayIn(engine::Vec3 start, std::vector<engine::Vec3> route, engine::Vec3 friends,
                                 engine::Vec3 desk = {-10, 0, -10}, engine::Vec3 lunch = {10, 0, -10});

content::Student AddStudent(ClassYard& yard, const content::Person& person,
                            const content::spots::StudentDay& day);
// Someone who stands at `spot` all morning, facing `facing`.
content::Student AddStander(ClassYard& yard, const content::Person& person, engine::Vec3 spot,
                            engine::Vec3 facing);

// The lines in the message feed, oldest first.
std::vector<std::string> Lines(const ClassYard& yard);

// The students of the roster, one after the other.
const content::Person& Classmate(int number);

}  // namespace support
