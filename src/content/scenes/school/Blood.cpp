#include "content/scenes/school/Blood.h"

#include <cmath>

#include "content/campus/Spots.h"
#include "content/characters/Roster.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/Volumes.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"
#include "game/frame/SetRenderLOD.h"
#include "game/murder/BloodFootprint.h"
#include "game/murder/BloodManager.h"
#include "game/murder/BloodPoolFootprints.h"
#include "game/murder/PullRagdoll.h"
#include "game/murder/WashHands.h"

namespace content {
namespace {

// In a foot bone's own space: the middle of the sole, on the ground while the foot is flat.
constexpr Vec3 kSole{0, -0.075f, 0.045f};
// The part of a pool that wets the shoes: most of its width, and ankle deep.
constexpr Vec3 kWetSize{0.8f, 0.3f, 0.8f};

// A print, turned about within its root: the prints are laid facing back along her heading. A trail of them
// is many small things, and none is drawn once it is too far off to be made out.
Object& MakeFootprint(Scene& scene) {
  Object& root = scene.Create("Footprint");
  Object& print = MakeBloodFootprint(scene);
  print.SetParent(&root);
  print.SetLocalRotation(Euler(0, 180, 0));
  root.Add<game::SetRenderLOD>().MultiRendersInChild = true;
  return root;
}

// The taps are set square to the paths, so a station turned a quarter has its volume turned with it.
Volume StationVolume(const Spot& spot) {
  const bool sideways = std::abs(std::sin(glm::radians(spot.yaw))) > 0.5f;
  const Vec3 size =
      sideways ? Vec3{spots::kWashSize.z, spots::kWashSize.y, spots::kWashSize.x} : spots::kWashSize;
  return {spot.position + kUp * (size.y / 2), size};
}

}  // namespace

void AddBloodOnPlayer(Walkable& walkable) {
  const PlayerRig& player = walkable.player;
  auto& stains = player.root->Add<game::BloodManager>();
  stains._playerMaterials = {player.body.bodyMaterial};
  stains._playerTextures = BloodStains();
  stains._hairPlayerMaterial = player.body.hairMaterial;
  stains._hairPlayerTextures = BloodStains();
  stains._facePlayerMaterial = player.body.faceMaterial;
  stains._facePlayerTextures = BloodyFaces(roster::Roviz().look);

  auto& prints = player.root->Add<game::BloodFootprint>();
  prints.LeftFootprint = MakeFootprint;
  prints.RightFootprint = MakeFootprint;
  prints.LeftFootPosition = player.body.leftFoot->AddChild("LeftSole", kSole);
  prints.RightFootPosition = player.body.rightFoot->AddChild("RightSole", kSole);
}

Object& AddWashStation(Walkable& walkable, const Spot& spot) {
  Object& station = AddTriggerVolume(*walkable.scene, "Wash", spot.position, StationVolume(spot));
  DressPrompt(station.Add<game::WashHands>());
  return station;
}

Object& MakeSteppedInPool(Scene& scene) {
  Object& pool = MakeBloodPool(scene);
  pool.SetLayer(game::layer::kVolume);
  auto& wet = pool.Add<BoxCollider>(kWetSize, kUp * (kWetSize.y / 2));
  wet.isTrigger = true;
  pool.Add<game::BloodPoolFootprints>();
  return pool;
}

void AddBlood(School& school) {
  AddBloodOnPlayer(school);
  for (const Spot& spot : spots::kWashStations) AddWashStation(school, spot);
  for (Student* student : school.Everyone()) {
    if (auto* drag = student->root->Get<game::PullRagdoll>()) drag->BloodPoolTemplate = MakeSteppedInPool;
  }
}

}  // namespace content
