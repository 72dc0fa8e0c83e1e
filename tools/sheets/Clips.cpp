// The sheet of motion: every clip of Roviz's and of a student's, each as a strip of frames from its start to
// its end, seen from the front and a little to the right. Clips that two play together are drawn with both,
// placed as the clips were made to meet, so that a blow can be seen to land and a body to lie in her arms;
// the kills are seen nearly side on, where the gap between the two bodies shows.
#include <iostream>
#include <optional>
#include <set>

#include "content/characters/Character.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/clips/Kills.h"
#include "content/clips/Locomotion.h"
#include "content/clips/Staging.h"
#include "content/props/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/murder/KillScriptSolo.h"
#include "sheets/Sheet.h"

namespace sheets {
namespace {

using namespace content;

constexpr int kFrames = 8;
// Strips side by side, which keeps the sheet within what image tools open.
constexpr int kStripsPerRow = 2;
// The figure turns this far to show her right side without hiding her left.
constexpr float kTurn = 35;
// A kill is seen nearly side on, so that neither body hides the other and the gap between them shows.
constexpr float kKillTurn = 75;
// The camera's aim and field of view, and its distance, which leaves room for someone lying down or for two.
constexpr float kAimHeight = 0.8f;
constexpr float kFieldOfView = 20;
constexpr float kDistance = 5.5f;
constexpr float kPairDistance = 7;

// Where a partner stands, and which way, in Roviz's space.
struct Placing {
  Vec3 position;
  float yaw;
};

struct Strip {
  std::string what;
  const CharacterLook* look;
  // The clip on the layer that it belongs to, over the layers below it as they stand by default.
  AnimatorLayer layer;
  AnimatorLayer base;
  // The other half of a pair, and where its player stands.
  ClipPtr partnerClip = nullptr;
  Placing partnerPlace{};
  // What she holds in her right hand, if anything: a kill is judged by where its blade goes.
  std::optional<props::WeaponKind> weapon{};
};

// One state's worth of a clip, alone on its layer.
AnimatorLayer Alone(const AnimatorLayer& layer, const ClipPtr& clip) {
  return {.states = {{.clip = clip, .fade = 0}}, .additive = layer.additive, .mask = layer.mask};
}

// A layer that plays what the controller's first layer plays when nothing is set: its last state.
AnimatorLayer Resting(const AnimatorController& controller) {
  const AnimatorState& rest = controller.layers.front().states.back();
  return Alone(controller.layers.front(), rest.clip ? rest.clip : rest.blend.front().clip);
}

// Every clip that a controller can play, once each, with the layer that it plays on. Clips already `seen`
// are left out.
void AddStrips(std::vector<Strip>& strips, const std::string& who, const CharacterLook& look,
               const AnimatorController& controller, std::set<const AnimationClip*>& seen) {
  for (std::size_t index = 0; index < controller.layers.size(); ++index) {
    const AnimatorLayer& layer = controller.layers[index];
    for (const AnimatorState& state : layer.states) {
      std::vector<ClipPtr> clips;
      if (state.clip) clips.push_back(state.clip);
      for (const BlendPoint& point : state.blend) clips.push_back(point.clip);
      for (const ClipPtr& clip : clips) {
        if (!seen.insert(clip.get()).second) continue;
        Strip strip{who + " " + clip->name, &look, Alone(layer, clip), {}};
        if (index > 0) strip.base = Resting(controller);
        strips.push_back(std::move(strip));
      }
    }
  }
}

void AddPair(std::vector<Strip>& strips, const clips::PairedClips& pair, const Placing& victim,
             std::set<const AnimationClip*>& seen, std::optional<props::WeaponKind> weapon = {}) {
  seen.insert(pair.roviz.get());
  seen.insert(pair.victim.get());
  strips.push_back({"pair " + pair.roviz->name,
                    &roster::Roviz().look,
                    Alone({}, pair.roviz),
                    {},
                    pair.victim,
                    victim,
                    weapon});
}

std::vector<Strip> AllStrips() {
  std::set<const AnimationClip*> seen;
  std::vector<Strip> strips;
  const Placing facingHer{staging::kVictimSpot, 180};
  const auto& knives = clips::KnifeKills();
  using props::WeaponKind;
  AddPair(strips, knives.front(), {{0, 0, staging::kStealthGap}, 0}, seen, WeaponKind::kKnife);
  for (std::size_t kill = 1; kill < knives.size(); ++kill)
    AddPair(strips, knives[kill], facingHer, seen, WeaponKind::kKnife);
  // The chainsaw's victim is held a little farther off than the knife's, where the game holds him.
  const Placing heldForTheSaw{staging::kVictimSpot + game::KillScriptSolo::kChainsawHoldBeyond, 180};
  for (const clips::PairedClips& kill : clips::ChainsawKills())
    AddPair(strips, kill, heldForTheSaw, seen, WeaponKind::kChainsaw);
  AddPair(strips, clips::Throw(), {{0, 0, 0.5f}, 0}, seen);
  // The carried body's root is where the carry points put it.
  const Vec3 carried = staging::kCarryAnchor + staging::kCarryPos;
  AddPair(strips, {clips::Carrying().walk, clips::Carried()},
          {carried, YawOf(staging::kCarryDirection - staging::kCarryPos)}, seen);

  AddStrips(strips, "Roviz", roster::Roviz().look, *PlayerController(), seen);
  for (const ControllerPtr& pack : PlayerPacks())
    AddStrips(strips, "Roviz", roster::Roviz().look, *pack, seen);
  AddStrips(strips, "Rina", roster::Rina().look, *StudentController(false), seen);
  AddStrips(strips, "Haruto", roster::Haruto().look, *StudentController(true), seen);
  return strips;
}

Character AddPlayer(Scene& scene, const std::string& name, const CharacterLook& look,
                    std::vector<AnimatorLayer> layers) {
  Character character = BuildCharacter(scene.Create(name), look);
  character.animator->SetController(MakeController(std::move(layers)));
  return character;
}

}  // namespace

void WriteClips(const std::string& path) {
  Sheet sheet{path, 220, 240, kFrames * kStripsPerRow};
  for (const Strip& strip : AllStrips()) {
    std::cerr << strip.what << '\n';
    Character player, partner;
    float length = 0;
    sheet.Stage([&](Scene& scene) {
      std::vector<AnimatorLayer> layers{strip.layer};
      if (!strip.base.states.empty()) layers.insert(layers.begin(), strip.base);
      player = AddPlayer(scene, "Player", *strip.look, layers);
      if (strip.weapon) {
        AddMesh(*player.rightHand, "Weapon", props::WeaponMesh(*strip.weapon), Material::Make({}),
                staging::kGrip);
      }
      length = strip.layer.states.front().clip->length;
      if (!strip.partnerClip) return;
      partner = AddPlayer(scene, "Partner", roster::Rina().look, {Alone({}, strip.partnerClip)});
      partner.root->SetPosition(strip.partnerPlace.position);
      partner.root->SetRotation(Euler(0, strip.partnerPlace.yaw, 0));
    });
    // The camera stands still and the pair turns about her, so that every strip has the same light.
    const Quat turn = Euler(0, 180 + (strip.weapon ? kKillTurn : kTurn), 0);
    player.root->SetRotation(turn);
    if (partner.root) {
      partner.root->SetPosition(turn * strip.partnerPlace.position);
      partner.root->SetRotation(turn * Euler(0, strip.partnerPlace.yaw, 0));
    }
    const Vec3 middle = partner.root ? turn * strip.partnerPlace.position / 2.f : Vec3{0};
    const float distance = partner.root ? kPairDistance : kDistance;
    sheet.driver.Frame();
    for (int frame = 0; frame < kFrames; ++frame) {
      sheet.Snap(middle + Vec3{0, kAimHeight + distance / 20, -distance}, middle + Vec3{0, kAimHeight, 0},
                 kFieldOfView);
      sheet.driver.Wait(length / kFrames);
    }
  }
  sheet.Save();
}

}  // namespace sheets
