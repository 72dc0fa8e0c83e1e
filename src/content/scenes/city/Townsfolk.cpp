// The people of the town: the shopkeeper behind her counter, and a few others going about their morning or
// their evening. None of them is a student.
#include "content/characters/Roster.h"
#include "content/city/Spots.h"
#include "content/clips/Controllers.h"
#include "content/scenes/city/City.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Tags.h"
#include "game/frame/CityNpc.h"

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
    {4, {{kPromenade.west + 1.7f, kKerb, 27.6f}, -90}, "Wait", kGentleSmile},
    {5, {{kWestWalk.west + 0.55f, kKerb, 44.5f}, 90}, "Read", kSerious},
    {6, {{3.1f, kKerb, 56.4f}, 90}, "Talk", kHappy},
    {7, {{4.2f, kKerb, 56.4f}, -90}, "Listen", kGrin},
};

// Metres a second of the walk that the clips were made for, and where the stroller walks up and down.
constexpr float kStrollSpeed = 1;
constexpr float kStrollX = kPromenade.west + 2.1f;
constexpr float kStrollSouth = kSouthEnd + 10;
constexpr float kStrollNorth = kPlazaSouth - 6;
constexpr float kTurnSeconds = 1.2f;
constexpr int kStroller = 3;

// A person in their own clothes, at rest until their one motion is set, and solid enough to be walked round.
Object& AddPerson(Object& root, const Person& person, std::string_view doing, FaceShape face) {
  const Character body = BuildCharacter(root, person.look);
  body.animator->SetController(ActorController());
  body.face->SetBlendShapeWeight(face, 100);
  root.Add<game::CityNpc>().AnimationState = doing;
  Object& solid = root.AddChild("Solid");
  solid.SetLayer(game::layer::kCharacter);
  solid.Add<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
  return root;
}

// Up the promenade and back again, turning at each end, for as long as the scene lasts.
ClipPtr StrollClip() {
  const float length = kStrollNorth - kStrollSouth;
  const float leg = length / kStrollSpeed;
  const float loop = 2 * (leg + kTurnSeconds);
  AnimationClip stroll{"Stroll", loop};
  stroll.loops = true;
  const Vec3 south{kStrollX, kKerb, kStrollSouth}, north{kStrollX, kKerb, kStrollNorth};
  stroll.Move(
      "",
      {{0, south}, {leg, north}, {leg + kTurnSeconds, north}, {2 * leg + kTurnSeconds, south}, {loop, south}},
      Ease::kLinear);
  stroll.Turn("",
              {{0, Vec3{0}},
               {leg, Vec3{0}},
               {leg + kTurnSeconds / 2, {0, 90, 0}},
               {leg + kTurnSeconds, {0, 180, 0}},
               {2 * leg + kTurnSeconds, {0, 180, 0}},
               {2 * leg + 1.5f * kTurnSeconds, {0, 270, 0}},
               {loop, {0, 360, 0}}},
              Ease::kLinear);
  return stroll.Share();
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
  // The stroller's path moves an object of its own, and the stroller walks on the spot within it.
  Object& path = scene.Create("Stroll", {kStrollX, kKerb, kStrollSouth});
  path.Add<Animator>(PlayOnShow(StrollClip()));
  const Person& stroller = people[kStroller];
  AddPerson(path.AddChild(std::string{stroller.name}), stroller, "Walk", kGentleSmile);
}

}  // namespace content
