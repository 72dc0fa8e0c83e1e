// The people of the town: the shopkeeper behind her counter, a few others going about their morning or their
// evening, and two who stroll about the seafront. None of them is a student.
#include "content/characters/FarFigure.h"
#include "content/characters/Roster.h"
#include "content/city/Spots.h"
#include "content/clips/Controllers.h"
#include "content/scenes/city/City.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Tags.h"
#include "game/frame/CityNpc.h"
#include "game/students/NpcRandomMove.h"

namespace content {
namespace {

using namespace city;

// Someone who stays where they are, doing one thing.
struct Passerby {
  int person;
  Spot spot;
  std::string_view doing;
  FaceShape face;
};

// The promenade's benches are every twelve metres, between the trees; these sit on one and wait at the stop.
constexpr float kBenchX = kPromenade.east - 1.1f;

constexpr Passerby kMorning[] = {
    {0, spots::kShopkeeper, "Wait", kGentleSmile},
    {1, {{-9, kPlatformLevel, kPlatform.north - 1.7f}, 0}, "Phone", kSerious},
    {2, {{kBenchX, kKerb, -10}, 90}, "Sit", kHappy},
    {5, {{kWestWalk.west + 0.55f, kKerb, 44.5f}, 90}, "Read", kSerious},
    {6, {{3.1f, kKerb, 56.4f}, 90}, "Talk", kHappy},
    {7, {{4.2f, kKerb, 56.4f}, -90}, "Listen", kGrin},
};

// Someone who strolls from one spot to the next within `range` metres of `centre`, at `pace` metres a
// second. Each keeps to the promenade between the kerb and the railing, clear of the benches where others
// sit and far from the road that she takes to the station.
struct Wanderer {
  int person;
  Vec3 centre;
  float range;
  float pace;
};

// Half the promenade's width, less a body's breadth: a point drawn within it lies on the promenade, the
// kerb or the railing's foot, and the nearest walkable one never across the road.
constexpr float kPromenadeMiddle = (kPromenade.west + kPromenade.east) / 2;
constexpr float kWanderRange = 2.4f;

constexpr Wanderer kWanderers[] = {
    {3, {kPromenadeMiddle, kKerb, -30}, kWanderRange, 1.1f},
    {4, {kPromenadeMiddle, kKerb, 20}, kWanderRange, 0.8f},
};

// Metres: they are there when they are within this of a spot they walked to.
constexpr float kArrivedWithin = 0.3f;

// Metres, at the lowest quality, beyond which the town's people are too small to draw: a few pixels high,
// half lost in the haze down the long street.
constexpr float kPersonDistance = 75;

// A person in their own clothes, moved by the given controller, with the given face, and solid enough to be
// walked round.
void DressPerson(Object& root, const Person& person, ControllerPtr controller, FaceShape face) {
  const Character body = BuildCharacter(root, person.look);
  AddFarFigure(body);
  for (SkinnedMeshRenderer* part : root.GetAllInChildren<SkinnedMeshRenderer>())
    part->drawDistance = kPersonDistance;
  body.animator->SetController(std::move(controller));
  body.face->SetBlendShapeWeight(face, 100);
  Object& solid = root.AddChild("Solid");
  solid.SetLayer(game::layer::kCharacter);
  solid.Add<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
}

// Someone at rest until their one motion is set.
Object& AddPerson(Object& root, const Person& person, std::string_view doing, FaceShape face) {
  DressPerson(root, person, ActorController(), face);
  root.Add<game::CityNpc>().AnimationState = doing;
  return root;
}

// One of the town's people, walking on the navigation mesh wherever they stroll to, as the students do.
void AddWanderer(Scene& scene, const Wanderer& wanderer, const Person& person) {
  Object& area = scene.Create(std::string{person.name} + " Area", wanderer.centre);
  Object& root = scene.Create(std::string{person.name}, wanderer.centre);
  DressPerson(root, person, StudentController(person.IsBoy()), kGentleSmile);
  auto& agent = root.Add<NavAgent>();
  agent.speed = wanderer.pace;
  agent.stoppingDistance = kArrivedWithin;
  auto& stroll = root.Add<game::NpcRandomMove>();
  stroll.range = wanderer.range;
  stroll.centrePoint = area;
}

}  // namespace

void AddTownsfolk(Town& town) {
  Scene& scene = *town.scene;
  const auto people = roster::Townsfolk();
  for (const Passerby& passerby : kMorning) {
    const Person& person = people[static_cast<std::size_t>(passerby.person)];
    Object& root = scene.Create(std::string{person.name}, passerby.spot.position);
    root.SetRotation(Euler(0, passerby.spot.yaw, 0));
    AddPerson(root, person, passerby.doing, passerby.face);
  }
  for (const Wanderer& wanderer : kWanderers)
    AddWanderer(scene, wanderer, people[static_cast<std::size_t>(wanderer.person)]);
}

}  // namespace content
