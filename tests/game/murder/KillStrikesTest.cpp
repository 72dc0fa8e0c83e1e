// Every kill brings the weapon's edge to the victim's body: the frames of each struggle, played in the yard,
// show blade and body meeting, whichever way the two stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "content/clips/Kills.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/Weapon.h"
#include "support/KillYard.h"

namespace {

using namespace engine;
using content::props::WeaponKind;
using support::KillStage;

// Along each blade, in the hand weapon's own space, from its root to its tip, in metres.
struct Blade {
  float root;
  float tip;
};
constexpr Blade kKnifeBlade{0.07f, 0.26f};
constexpr Blade kChainsawBar{0.23f, 0.67f};
constexpr int kPointsAlongBlade = 12;

// The victim's first limbs: the hips, the chest and the head.
constexpr std::size_t kTorsoAndHead = 3;

// Whether a ball of that radius about a point of the blade touches one of the victim's limbs.
bool Touches(Physics& physics, const Vec3& at, float radius, const game::KillScriptSolo& victim) {
  for (const Collider* collider : physics.OverlapSphere(at, radius)) {
    const Object& part = collider->Owner();
    for (std::size_t limb = 0; limb < kTorsoAndHead; ++limb) {
      if (&victim._rbody.at(limb)->Owner() == &part) return true;
    }
  }
  return false;
}

// How near the edge comes to the victim's limbs, in metres, to the nearest centimetre; 0 when it is in.
float Gap(Physics& physics, const Object& weapon, const game::KillScriptSolo& victim, const Blade& blade) {
  constexpr float kStep = 0.01f;
  constexpr int kFarthest = 40;
  for (int steps = 0; steps <= kFarthest; ++steps) {
    const float radius = std::max(0.001f, steps * kStep);
    for (int point = 0; point <= kPointsAlongBlade; ++point) {
      const float along =
          blade.root + (blade.tip - blade.root) * static_cast<float>(point) / kPointsAlongBlade;
      if (Touches(physics, weapon.Position() + weapon.Rotation() * Vec3{0, 0, along}, radius, victim))
        return steps * kStep;
    }
  }
  return kFarthest * kStep;
}

// Seconds in which she takes hold of the victim, before any blow; and seeds enough for every struggle to
// come up.
constexpr double kTakingHold = 0.4;
constexpr std::uint64_t kSeeds = 40;
// Metres: an edge this near the body meets it, as far as anyone watching can tell.
constexpr float kMeets = 0.03f;
// Metres of blade that may show beyond the victim's far side: none that anyone watching would see.
constexpr float kOutOfHisSide = 0.01f;

// How far the edge comes out of the victim's far side, in metres: the length of blade beyond the point where,
// having gone in, it first leaves the body. A blade that stops inside him, or only grazes him, gives 0.
float ThroughBy(Physics& physics, const Object& weapon, const game::KillScriptSolo& victim,
                const Blade& blade) {
  constexpr int kSamples = 4 * kPointsAlongBlade;
  constexpr float kPoint = 0.001f;
  bool entered = false;
  for (int point = 0; point <= kSamples; ++point) {
    const float along = blade.root + (blade.tip - blade.root) * static_cast<float>(point) / kSamples;
    const bool in =
        Touches(physics, weapon.Position() + weapon.Rotation() * Vec3{0, 0, along}, kPoint, victim);
    if (entered && !in) return blade.tip - along;
    entered = entered || in;
  }
  return 0;
}

// What the frames of one struggle showed: the nearest that the edge came to the body, and the farthest that
// it came out of his far side.
struct Watched {
  std::string struggle;
  float nearest = std::numeric_limits<float>::max();
  float through = 0;
};

// She kills the loner with that weapon, from behind or face to face, and the struggle is watched frame by
// frame from the moment she has hold.
Watched Struggle(KillStage& stage, WeaponKind kind, bool behind) {
  const auto& victim = stage.Student(0).root->Require<game::KillScriptSolo>();
  const Object& weapon = *stage.WeaponOf(kind)._handWeapon;
  const Blade blade = kind == WeaponKind::kChainsaw ? kChainsawBar : kKnifeBlade;
  Physics& physics = stage.Use<Physics>();
  Watched watched;
  double holding = -1;
  watched.struggle = stage.Struggle(kind, behind, [&] {
    if (holding < 0) holding = stage.Now() + kTakingHold;
    if (stage.Now() <= holding) return;
    watched.nearest = std::min(watched.nearest, Gap(physics, weapon, victim, blade));
    watched.through = std::max(watched.through, ThroughBy(physics, weapon, victim, blade));
  });
  return watched;
}

// The victim is held before her at a spot that turns with the way that she faces, so each struggle is played
// facing each of the four ways: the edge must reach his body, and must not pass through it and out of his
// side, as it does when he is held too close or the blow is driven too far.
TEST(KillStrikes, EveryStruggleBringsTheEdgeToTheVictimButNotThroughHimWhicheverWayTheyStand) {
  const std::size_t struggles = content::clips::KnifeKills().size() + content::clips::ChainsawKills().size();
  for (const Vec3 facing : {Vec3{0, 0, 5}, Vec3{0, 0, -5}, Vec3{5, 0, 0}, Vec3{-5, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "the victim looks toward " << facing.x << ", " << facing.z);
    std::map<std::string, Watched> worst;
    for (std::uint64_t seed = 1; seed <= kSeeds && worst.size() < struggles; ++seed) {
      for (const support::kill_yard::KillWay way : support::kill_yard::kKillWays) {
        KillStage stage{{{{0, 0, 0}, facing}}, {.seed = seed}};
        const Watched watched = Struggle(stage, way.weapon, way.behind);
        auto [entry, first] = worst.emplace(watched.struggle, watched);
        if (first) continue;
        entry->second.nearest = std::max(entry->second.nearest, watched.nearest);
        entry->second.through = std::max(entry->second.through, watched.through);
      }
    }
    EXPECT_EQ(worst.size(), struggles);
    for (const auto& [struggle, watched] : worst) {
      EXPECT_LE(watched.nearest, kMeets) << struggle;
      EXPECT_LE(watched.through, kOutOfHisSide) << struggle;
    }
  }
}

}  // namespace
