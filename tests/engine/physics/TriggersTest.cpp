// Who is inside which volume, through the real physics step: in a crowd, as walkers move, and when a
// collider turns into a volume or stops being one during play.
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

// A layer that is not scenery, so that plain colliders on it are walkers.
constexpr int kWalkers = 5;
constexpr int kScenery = 0;
// Long enough for the physics to take a step or two.
constexpr double kStepSeconds = 0.05;

// Keeps the names of whoever is inside the volume on its object, as the trigger calls tell it.
class Guests final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { inside.insert(other.Owner().Name()); }
  void OnTriggerExit(Collider& other) override { inside.erase(other.Owner().Name()); }

  std::set<std::string> inside;
};

Object& AddVolume(Scene& scene, const std::string& name, const Vec3& at, float radius) {
  Object& volume = scene.Create(name, at);
  volume.SetLayer(kWalkers);
  volume.Add<SphereCollider>(radius).isTrigger = true;
  volume.Add<Guests>();
  return volume;
}

Object& AddWalker(Scene& scene, const std::string& name, const Vec3& at, float radius) {
  Object& walker = scene.Create(name, at);
  walker.SetLayer(kWalkers);
  walker.Add<SphereCollider>(radius);
  return walker;
}

// A street of volumes two metres apart, each with walkers at set distances along the street: every
// volume must hold exactly the walkers whose spheres reach into it, before and after they all step on.
TEST(Triggers, ACrowdOfVolumesEachHoldsExactlyTheWalkersThatReachIntoIt) {
  constexpr int kVolumes = 40;
  constexpr float kSpacing = 2;
  constexpr float kVolumeRadius = 0.5f;
  constexpr float kWalkerRadius = 0.3f;
  constexpr float kStep = 0.45f;
  // Along the street from each volume's centre: some inside, some just clear.
  const std::vector<float> offsets{-0.9f, -0.5f, 0, 0.35f, 0.7f, 0.85f};
  const auto name = [](int volume, std::size_t walker) {
    return "walker " + std::to_string(volume) + "/" + std::to_string(walker);
  };
  Stage stage{[&](Scene& scene) {
    for (int volume = 0; volume < kVolumes; ++volume) {
      const float x = kSpacing * static_cast<float>(volume);
      AddVolume(scene, "volume " + std::to_string(volume), Vec3{x, 1, 0}, kVolumeRadius);
      for (std::size_t walker = 0; walker < offsets.size(); ++walker) {
        AddWalker(scene, name(volume, walker), Vec3{x + offsets[walker], 1, 0}, kWalkerRadius);
      }
    }
  }};
  const auto expectOccupants = [&](float shift) {
    for (int volume = 0; volume < kVolumes; ++volume) {
      std::set<std::string> expected;
      const float centre = kSpacing * static_cast<float>(volume);
      // Any walker of the street, whichever volume she started beside.
      for (int near = 0; near < kVolumes; ++near) {
        for (std::size_t walker = 0; walker < offsets.size(); ++walker) {
          const float x = kSpacing * static_cast<float>(near) + offsets[walker] + shift;
          if (std::abs(x - centre) < kVolumeRadius + kWalkerRadius) expected.insert(name(near, walker));
        }
      }
      const auto& inside = stage.Find("volume " + std::to_string(volume)).Require<Guests>().inside;
      EXPECT_EQ(inside, expected) << "volume " << volume << " with the walkers moved by " << shift;
    }
  };
  stage.Wait(kStepSeconds);
  expectOccupants(0);

  for (int volume = 0; volume < kVolumes; ++volume) {
    for (std::size_t walker = 0; walker < offsets.size(); ++walker) {
      Object& body = stage.Find(name(volume, walker));
      body.SetPosition(body.Position() + Vec3{kStep, 0, 0});
    }
  }
  stage.Wait(kStepSeconds);
  expectOccupants(kStep);
}

// What the collider becomes during play, and who the volume beside it holds afterwards.
struct Change {
  const char* what;
  int layer;
  bool startsAsVolume;
  std::vector<std::string> insideBefore;
  std::vector<std::string> insideAfter;
};

class ChangingRoles : public testing::TestWithParam<Change> {};

// "changed" stands in the volume "room", beside the walker "guest" that both reach.
TEST_P(ChangingRoles, TheVolumesFollowWhatEachColliderHasBecome) {
  const Change& change = GetParam();
  Collider* changed = nullptr;
  Stage stage{[&](Scene& scene) {
    AddVolume(scene, "room", Vec3{0, 1, 0}, 1);
    Object& object = scene.Create("changed", Vec3{0.2f, 1, 0});
    object.SetLayer(change.layer);
    changed = &object.Add<SphereCollider>(0.4f);
    changed->isTrigger = change.startsAsVolume;
    object.Add<Guests>();
    AddWalker(scene, "guest", Vec3{-0.1f, 1, 0}, 0.2f);
  }};
  const auto occupants = [&] {
    std::vector<std::string> found;
    for (const char* volume : {"room", "changed"}) {
      for (const std::string& guest : stage.Find(volume).Require<Guests>().inside) {
        found.push_back(std::string{volume} + " holds " + guest);
      }
    }
    return found;
  };
  stage.Wait(kStepSeconds);
  EXPECT_EQ(occupants(), change.insideBefore) << change.what;
  changed->isTrigger = !change.startsAsVolume;
  stage.Wait(kStepSeconds);
  EXPECT_EQ(occupants(), change.insideAfter) << change.what;
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ChangingRoles,
    testing::Values(
        // Scenery sets off no volume, but once a volume itself it holds those who walk in it.
        Change{"scenery made a volume",
               kScenery,
               false,
               {"room holds guest"},
               {"room holds guest", "changed holds guest"}},
        // Both sides hear of a visit; two volumes never visit each other.
        Change{"a walker made a volume",
               kWalkers,
               false,
               {"room holds changed", "room holds guest", "changed holds room"},
               {"room holds guest", "changed holds guest"}},
        Change{"a volume made a walker",
               kWalkers,
               true,
               {"room holds guest", "changed holds guest"},
               {"room holds changed", "room holds guest", "changed holds room"}}),
    [](const testing::TestParamInfo<Change>& info) {
      std::string name = info.param.what;
      std::erase(name, ' ');
      return name;
    });

// A volume that notices one layer only, as a classmate's back notices only her: it holds the walkers on that
// layer, takes in one that moves to it without taking a step, and lets go of one that moves off it. Queries
// on that layer find the same walkers.
TEST(Triggers, AVolumeThatNoticesOneLayerHoldsOnlyTheWalkersOnIt) {
  constexpr int kPlayer = 3;
  Stage stage{[&](Scene& scene) {
    AddVolume(scene, "back", Vec3{0, 1, 0}, 1).Require<SphereCollider>().visitorLayers = MaskOf(kPlayer);
    AddWalker(scene, "classmate", Vec3{0.3f, 1, 0}, 0.3f);
    AddWalker(scene, "her", Vec3{-0.3f, 1, 0}, 0.3f).SetLayer(kPlayer);
  }};
  const auto& inside = stage.Find("back").Require<Guests>().inside;
  const auto seen = [&] {
    std::set<std::string> found;
    for (Collider* collider :
         stage.GetScene().Use<Physics>().OverlapSphere(Vec3{0, 1, 0}, 1, MaskOf(kPlayer))) {
      found.insert(collider->Owner().Name());
    }
    return found;
  };
  stage.Wait(kStepSeconds);
  EXPECT_EQ(inside, (std::set<std::string>{"her"}));
  EXPECT_EQ(seen(), (std::set<std::string>{"her"}));

  stage.Find("classmate").SetLayer(kPlayer);
  stage.Find("her").SetLayer(kWalkers);
  EXPECT_EQ(seen(), (std::set<std::string>{"classmate"}));
  stage.Wait(kStepSeconds);
  EXPECT_EQ(inside, (std::set<std::string>{"classmate"}));

  stage.Find("back").Require<SphereCollider>().visitorLayers = kAllLayers;
  stage.Wait(kStepSeconds);
  EXPECT_EQ(inside, (std::set<std::string>{"classmate", "her"}));
}

}  // namespace
