// In a kill the two bodies meet only where the kill brings them together: her hands, which hold the weapon
// and take hold of the victim, and the victim's hands, which clutch at hers. Nowhere else does a limb of
// one sink into the other's, in any frame of any struggle, as played in the yard.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "content/characters/Ragdoll.h"
#include "content/characters/Skeleton.h"
#include "content/clips/Kills.h"
#include "engine/physics/Convex.h"
#include "support/KillYard.h"

namespace {

using namespace engine;
using content::Bone;
using support::KillStage;

// Metres that a limb may sink into another: no one watching could tell.
constexpr float kSinksIn = 0.01f;
constexpr std::uint64_t kSeeds = 40;
// Every struggle lasts more than two seconds, which at the yard's 60 frames a second is this many frames.
constexpr int kLeastFrames = 120;

// How far two limbs sink into each other, in metres; 0 while they are apart.
float Depth(const Convex& a, const Convex& b) {
  if (a.isRound) return std::max(0.0f, -GapBetween(a, b).distance);
  if (b.isRound) return std::max(0.0f, -GapBetween(b, a).distance);
  // Two boxes: by how much one must shrink to come clear of the other, to the millimetre.
  constexpr float kMillimetre = 0.001f;
  const float largest = std::max({a.halfSize.x, a.halfSize.y, a.halfSize.z});
  float depth = 0;
  while (depth < largest) {
    Convex shrunk = a;
    shrunk.halfSize = glm::max(a.halfSize - Vec3{depth}, Vec3{0});
    if (!Overlap(shrunk, b)) return depth;
    depth += kMillimetre;
  }
  return largest;
}

bool IsHand(Bone bone) { return bone == Bone::kLeftHand || bone == Bone::kRightHand; }
bool IsForeArm(Bone bone) { return bone == Bone::kLeftForeArm || bone == Bone::kRightForeArm; }

// Her hands may touch the victim anywhere; the victim's hands may take hold of her arms.
bool MayMeet(Bone hers, Bone theirs) { return IsHand(hers) || (IsHand(theirs) && IsForeArm(hers)); }

// The deepest that one of her limbs went into one of the victim's, in one struggle.
using Meeting = std::tuple<std::string, Bone, Bone>;

TEST(KillContact, NoLimbOfHersSinksIntoTheVictimsExceptWhereHandsTakeHold) {
  const std::size_t struggles = content::clips::KnifeKills().size() + content::clips::ChainsawKills().size();
  std::map<std::string, int> frames;
  std::map<Meeting, float> deepest;
  for (std::uint64_t seed = 1; seed <= kSeeds && frames.size() < struggles; ++seed) {
    for (const support::kill_yard::KillWay way : support::kill_yard::kKillWays) {
      KillStage stage{{{{0, 0, 0}, {0, 0, 5}}}, {.seed = seed}};
      std::map<std::pair<Bone, Bone>, float> worst;
      int watched = 0;
      const std::string struggle = stage.Struggle(way.weapon, way.behind, [&] {
        ++watched;
        const auto victims = content::LimbShapes(*stage.Student(0).root);
        for (const content::LimbShape& hers : content::LimbShapes(stage.Player())) {
          for (const content::LimbShape& theirs : victims) {
            if (MayMeet(hers.bone, theirs.bone)) continue;
            float& depth = worst[{hers.bone, theirs.bone}];
            depth = std::max(depth, Depth(hers.shape, theirs.shape));
          }
        }
      });
      if (!frames.emplace(struggle, watched).second) continue;
      for (const auto& [limbs, depth] : worst) deepest[{struggle, limbs.first, limbs.second}] = depth;
    }
  }
  EXPECT_EQ(frames.size(), struggles);
  for (const auto& [struggle, count] : frames) EXPECT_GE(count, kLeastFrames) << struggle;
  for (const auto& [meeting, depth] : deepest) {
    const auto& [struggle, hers, theirs] = meeting;
    EXPECT_LE(depth, kSinksIn) << struggle << ": her " << content::BoneName(hers) << " in their "
                               << content::BoneName(theirs);
  }
}

}  // namespace
