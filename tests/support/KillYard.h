#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/props/Weapons.h"
#include "content/scenes/school/School.h"
#include "support/Stage.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace game {
class Sanity;
class Weapon;
class WeaponInventory;
}  // namespace game

namespace support {

// A paved yard with the school's own player, camera, targeting, weapons, blood and sanity, and a few students
// who stand where each case puts them:
//
//      z
//      ^
//      |   tap (west)                 calming spot (east)
//      |
//      |   knife  chainsaw  bat  scissors     she starts at the south, facing north
//      +------------------------------------------> x
//
// The weapons lie a step apart along z = kWeaponRow; their pick-ups are named after them.
namespace kill_yard {

inline constexpr content::Spot kStart{{0, 0, -10}, 0};
inline constexpr float kWeaponRow = -8;
inline constexpr float kWeaponGap = 2.5f;
inline constexpr content::Spot kTap{{-10, 0, 0}, 0};
inline constexpr engine::Vec3 kCalmingSpot{10, 0, 0};

// Where the weapon of that kind lies.
content::Spot WeaponSpot(content::props::WeaponKind kind);

// The ways of killing that the yard can play, which between them bring up every struggle: the knife from
// behind and face to face, and the chainsaw, which always faces the victim.
struct KillWay {
  content::props::WeaponKind weapon;
  bool behind;
};
inline constexpr KillWay kKillWays[] = {{content::props::WeaponKind::kKnife, true},
                                        {content::props::WeaponKind::kKnife, false},
                                        {content::props::WeaponKind::kChainsaw, false}};

}  // namespace kill_yard

// Someone to kill, standing at `spot` and looking toward `facing`.
struct Victim {
  engine::Vec3 spot;
  engine::Vec3 facing;
};

// Built before the stage, which fills it in as it builds the scene.
struct KillYardParts {
  content::School _school;
};

class KillStage : private KillYardParts, public Stage {
 public:
  explicit KillStage(std::vector<Victim> victims = {}, playtest::Options options = {});

  content::School& School() { return _school; }
  content::Student& Student(std::size_t index) { return _school.classmates.at(index); }
  game::Weapon& WeaponOf(content::props::WeaponKind kind);
  game::WeaponInventory& Inventory();
  game::Sanity& PlayerSanity();
  engine::Animator& PlayerAnimator();
  engine::ClipPlayer& PlayerClips();

  // Stands her just south of a weapon, facing it, and holds "Y" on it until it is hers.
  void TakeWeapon(content::props::WeaponKind kind);
  // Stands her there, with the camera behind her, as a short cut for setting up a case.
  void StandAt(const engine::Vec3& position, float yaw);
  // Stands her behind the victim, or in front facing her, as a short cut for setting up a kill.
  void StandBehind(const content::Student& victim, float metres = 0.7f);
  void StandBefore(const content::Student& victim, float metres = 0.9f);
  // Holds "Kill" until the kill starts, then waits for it to end and the body to settle.
  void KillAndWait(double settleSeconds = 3);
  // She takes the weapon and kills the first student with it, from behind or face to face; `watch` sees
  // each frame of the struggle, from the moment that it begins to the moment that she lets go. Gives the
  // name of the victim's clip that played.
  std::string Struggle(content::props::WeaponKind kind, bool behind, const std::function<void()>& watch);
};

}  // namespace support
