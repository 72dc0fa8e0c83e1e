#include "content/scenes/KillerRush/Crowd.h"

#include "content/characters/Character.h"
#include "content/characters/FarFigure.h"
#include "content/characters/Ragdoll.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/Tags.h"
#include "game/frame/AnimatorTimeScaleSpeed.h"

namespace content {
namespace {

// Far heavier than anyone is, so that the pan throws her a few metres and not over the school.
constexpr float kKilograms = 175;
// Her joints give as those of a student of ordinary weight would, so that her limbs trail as she flies.
constexpr float kOrdinaryKilograms = 45;
constexpr float kJointSlack = kOrdinaryKilograms / kKilograms;
// Metres: from its centre to the ends of the largest map.
constexpr float kWanderRange = 17;
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.6f;
// Metres per second. Some stroll and some hurry.
constexpr float kPaces[] = {1.2f, 1.7f, 1.4f, 2.6f, 1.5f};

void GiveEffects(game::NpcKillerRush& student) {
  student.ExplosionEffect = MakeComicBurst;
  for (int word = 0; word < kComicWordCount; ++word) {
    student.TextsEffects.emplace_back([word](Scene& scene) -> Object& { return MakeComicWord(scene, word); });
  }
  student.DestroyEffect = MakeRemovalPuff;
  student.cartoonSfx = ComicSounds();
}

Object& MakeStudent(Scene& scene, std::size_t number, const Ref<Object>& centre) {
  const Person& person = roster::Classmates()[number % roster::Classmates().size()];
  Object& root = scene.Create(std::string{person.name} + " " + std::to_string(number + 1));
  root.SetTag(game::tag::kStudent);
  root.SetLayer(game::layer::kCharacter);

  const Character body = BuildCharacter(root, person.look, Wardrobe::kEditable);
  body.animator->SetController(StudentController(person.IsBoy()));
  AddFarFigure(body);
  // Their steps keep to the match's clock, which stands still while the match is paused.
  body.animator->realTime = true;
  root.Add<game::AnimatorTimeScaleSpeed>();
  root.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * kBodyHeight / 2.f);
  AddRagdoll(root, kKilograms).fallsWhenUnposed = true;
  for (CharacterJoint* joint : root.GetAllInChildren<CharacterJoint>()) joint->stiffness *= kJointSlack;
  auto& agent = root.Add<NavAgent>();
  agent.speed = kPaces[number % std::size(kPaces)];
  agent.stoppingDistance = 0.5f;

  auto& student = root.Add<game::NpcKillerRush>();
  student.range = kWanderRange;
  student.centerPoint = centre;
  student.hips = body.hips;
  student.hairs = body.hairs;
  for (const Ref<Object>& hair : body.hairs) hair->SetActive(false);
  GiveEffects(student);
  return root;
}

}  // namespace

Template RushStudentTemplate(Ref<Object> centre) {
  return [centre, made = std::size_t{0}](Scene& scene) mutable -> Object& {
    return MakeStudent(scene, made++, centre);
  };
}

}  // namespace content
