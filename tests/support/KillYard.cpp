/*
 * Builds a flat floor with the player, victims and a row of weapons, and plays kills on it through
 * the player's own buttons. Build fills the School step by step, while KillStage's methods place
 * her, press buttons and run frames until a game flag changes. A kill needs a weapon in hand and a
 * victim within reach, so TakeWeapon comes first, then StandBehind or StandBefore, then
 * KillAndWait; Struggle does all of this itself. A step that doesn't happen in time throws
 * playtest::Error, so that a case stops there.
 */
#include "support/KillYard.h"

#include "content/Palette.h"
#include "content/characters/Roster.h"
#include "content/clips/Kills.h"
#include "content/scenes/school/Blood.h"
#include "content/scenes/school/Interface.h"
#include "content/scenes/school/Sanity.h"
#include "content/scenes/school/Students.h"
#include "content/scenes/school/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/Sanity.h"
#include "game/murder/Weapon.h"
#include "game/murder/WeaponInventory.h"
#include "support/ClassYard.h"

namespace support {

using namespace engine;
using content::props::WeaponKind;

namespace kill_yard {

content::Spot WeaponSpot(WeaponKind kind) {
  // Subtracting 1.5 centres kinds 0 to 3 on x = 0: they lie at -1.5, -0.5, 0.5 and 1.5 gaps.
  const float x = kWeaponGap * (static_cast<float>(kind) - 1.5f);
  return {{x, 0, kWeaponRow}, 90};
}

namespace {

constexpr float kHalfSize = 20;
constexpr float kFloorThickness = 1;

void AddFloor(Scene& scene) {
  constexpr Vec3 kSize{2 * kHalfSize, kFloorThickness, 2 * kHalfSize};
  // Sunk by half its thickness, so that its top is at y = 0.
  Object& floor = scene.Create("Floor", {0, -kFloorThickness / 2, 0});
  floor.Add<BoxCollider>(kSize);
  floor.Add<MeshRenderer>(MeshBuilder{}.Paint(content::palette::kPaving).Box(Vec3{0}, kSize).Build());
  scene.Use<NavMesh>().Bake({-kHalfSize, -1, -kHalfSize}, {kHalfSize, 3, kHalfSize});
}

}  // namespace
}  // namespace kill_yard

namespace {

void Build(Scene& scene, content::School& school, const std::vector<Victim>& victims) {
  kill_yard::AddFloor(scene);
  // Assigns only the Walkable part of the school; the calls below work on the rest and rely on the
  // player being there.
  static_cast<content::Walkable&>(school) =
      content::AddWalkable(scene, kill_yard::kStart, content::ui::TouchLayout::kSchool);
  content::AddInterface(school);
  Object& exit = scene.Create("Gate", {0, 0, -18});
  const content::StudentSetting setting{.exit = &exit,
                                        .player = school.player.root,
                                        .playerHead = school.player.body.head,
                                        .playerRightHand = school.player.body.rightHand,
                                        .rig = school.rig};
  for (std::size_t number = 0; number < victims.size(); ++number) {
    const Victim& victim = victims[number];
    // The route is the spot itself, so the victim has nowhere to walk before the kill.
    content::spots::StudentDay day = DayIn(victim.spot, {victim.spot}, victim.facing);
    day.start.yaw = YawOf(victim.facing - victim.spot);
    // Students are added in the order of `victims`, so the indices match. The roster is read from
    // index 1: victim 0 is Classmate(1).
    school.classmates.push_back(
        content::AddStudent(scene, Classmate(static_cast<int>(number) + 1), day, 1, setting));
  }
  content::AddStudentInterface(school);
  content::AddWeaponInventory(school);
  for (const WeaponKind kind : content::props::kWeaponKinds) {
    // TakeWeapon works out its place from the same WeaponSpot, so the two can't drift apart.
    content::AddWeapon(school, kind, kill_yard::WeaponSpot(kind));
  }
  content::AddBloodOnPlayer(school);
  content::AddWashStation(school, kill_yard::kTap);
  content::AddSanityOnPlayer(school);
  content::AddCalmingSpot(school, kill_yard::kCalmingSpot);
}

// The struggle that came up, by the name of the victim's clip: from behind always the same one, face to face
// one of three, told apart by their lengths.
std::string StruggleOf(const game::KillScriptSolo& victim) {
  // Counts from 1, with 0 for no chainsaw: a value of 1 names the pair at index 0.
  if (victim.randomChainsaw > 0)
    return content::clips::ChainsawKills().at(victim.randomChainsaw - 1).victim->name;
  const auto& knives = content::clips::KnifeKills();
  if (victim.behind) return knives.front().victim->name;
  // Starts at 1 because pair 0 is the one from behind.
  for (std::size_t pair = 1; pair < knives.size(); ++pair) {
    // An exact comparison: it holds only while secondsToStop is the clip's own length, unrounded,
    // and the face-to-face clips differ in length.
    if (knives[pair].victim->length == victim.secondsToStop) return knives[pair].victim->name;
  }
  return "none";
}

}  // namespace

KillStage::KillStage(std::vector<Victim> victims, playtest::Options options)
    : Stage([this, victims](Scene& scene) { Build(scene, _school, victims); }, std::move(options)) {
  Frame();
}

game::Weapon& KillStage::WeaponOf(WeaponKind kind) {
  // Found by name, so the weapon's object must be called what WeaponName returns.
  return Find(std::string{content::props::WeaponName(kind)}).Require<game::Weapon>();
}

game::WeaponInventory& KillStage::Inventory() { return Player().Require<game::WeaponInventory>(); }

game::Sanity& KillStage::PlayerSanity() { return Player().Require<game::Sanity>(); }

Animator& KillStage::PlayerAnimator() { return Player().Require<Animator>(); }

ClipPlayer& KillStage::PlayerClips() { return Player().Require<ClipPlayer>(); }

void KillStage::TakeWeapon(WeaponKind kind) {
  const content::Spot spot = kill_yard::WeaponSpot(kind);
  // 60 cm short of the weapon along z, with yaw 0 to look along +z at it.
  StandAt(spot.position - Vec3{0, 0, 0.6f}, 0);
  game::Weapon& weapon = WeaponOf(kind);
  Action("Y", true);
  const bool taken = WaitUntil([&] { return weapon.isTake; }, 2);
  // Let go before the result is checked, so that a failure doesn't leave the button down.
  Action("Y", false);
  Frame();
  if (!taken) throw playtest::Error("the weapon could not be taken");
}

void KillStage::StandAt(const Vec3& position, float yaw) {
  Place("Player", position, yaw);
  // The camera turns with her and snaps into place, or it would still look along the old heading.
  OrbitRig& rig = The<OrbitRig>();
  rig.xAxis.value = yaw;
  rig.SnapBehind();
  Frame();
}

void KillStage::StandBehind(const content::Student& victim, float metres) {
  const Object& root = *victim.root;
  // Shares the victim's yaw, so she looks at their back: for a victim at the origin facing +z, one
  // metre puts her at z = -1.
  StandAt(root.Position() - root.Forward() * metres, root.Yaw());
}

void KillStage::StandBefore(const content::Student& victim, float metres) {
  const Object& root = *victim.root;
  // Turned by 180 degrees to look back at the victim, from z = 1 in the same example.
  StandAt(root.Position() + root.Forward() * metres, root.Yaw() + 180);
}

void KillStage::KillAndWait(double settleSeconds) {
  Action("Kill", true);
  // The start is awaited first: the flag is also false before the kill, so waiting only for its
  // end would succeed at once.
  const bool started = WaitUntil([] { return game::ConfigGame::isInteracting; }, 1);
  Action("Kill", false);
  if (!started) throw playtest::Error("the kill did not start");
  if (!WaitUntil([] { return !game::ConfigGame::isInteracting; }, 8))
    throw playtest::Error("the kill went on");
  Wait(settleSeconds);
}

std::string KillStage::Struggle(WeaponKind kind, bool behind, const std::function<void()>& watch) {
  TakeWeapon(kind);
  TapKey("2");
  behind ? StandBehind(Student(0)) : StandBefore(Student(0));
  Action("Kill", true);
  const bool started = WaitUntil([] { return game::ConfigGame::isKilling; }, 1);
  Action("Kill", false);
  if (!started) throw playtest::Error("the kill did not start");
  // `watch` runs before the frame, so it also sees the moment at which the kill was first noticed,
  // and isn't called once the kill is over.
  while (game::ConfigGame::isKilling) {
    watch();
    Frame();
  }
  // Read after the kill, from what the victim's script still holds about it.
  return StruggleOf(Student(0).root->Require<game::KillScriptSolo>());
}

}  // namespace support
