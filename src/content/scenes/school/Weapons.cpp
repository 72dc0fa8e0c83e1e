/*
 * Gives the player her weapon slots, then lays out each weapon in a table about the school. A
 * weapon becomes two linked objects: a pick-up in the scene with its own collider, body and
 * prompt, and a hidden copy in the player's hand. The slots are set up first, and the chainsaw's
 * hand copy is also handed to that same inventory on the player's root. Touch buttons call the
 * inventory directly and press virtual keys besides.
 */
#include "content/scenes/school/Weapons.h"

#include <string>

#include "content/campus/Spots.h"
#include "content/clips/Staging.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "content/widgets/WeaponDial.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/Tags.h"
#include "game/murder/Weapon.h"
#include "game/murder/WeaponIcon.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PromptLook.h"

namespace content {
namespace {

using props::WeaponKind;

// AddWeapons walks these rows in order, while LabelOf searches them by kind, so two rows of one
// kind would both show the label of the first.
struct LyingWeapon {
  WeaponKind kind;
  Spot spot;
  // What the prompt over it offers.
  const char* label;
};

const LyingWeapon kSchoolWeapons[] = {
    {WeaponKind::kKnife, spots::kKnife, "Take the knife"},
    {WeaponKind::kChainsaw, spots::kChainsaw, "Take the chainsaw"},
    {WeaponKind::kBat, spots::kOtherWeapons[0], "Take the bat"},
    {WeaponKind::kScissors, spots::kOtherWeapons[1], "Take the scissors"},
    {WeaponKind::kPipe, spots::kOtherWeapons[2], "Take the pipe"},
};

constexpr float kKilogramsPerMetre = 3;
// Metres: thinner than this, a box would slip into the floor as it settles.
constexpr float kLeastThickness = 0.05f;
constexpr float kOutline = 0.004f;
// On a phone, holding a slot's button drops its weapon, as holding its key does.
constexpr Key kDropKeys[] = {Key::k2, Key::k3, Key::k4};

// Made on first use and shared by all weapons, lying or in hand, so a change to it shows on every
// one.
const MaterialPtr& WeaponMaterial() {
  static const MaterialPtr material = Material::Make({.outline = kOutline});
  return material;
}

// A kind with no row in the table, which a place with weapons of its own may pass to AddWeapon,
// gets the plain "Take".
const char* LabelOf(WeaponKind kind) {
  for (const LyingWeapon& weapon : kSchoolWeapons) {
    if (weapon.kind == kind) return weapon.label;
  }
  return "Take";
}

// Its twin in her right hand, hidden until its slot is chosen.
Object& AddHandWeapon(const PlayerRig& player, WeaponKind kind, game::Weapon& pickUp) {
  const MeshPtr& mesh = props::WeaponMesh(kind);
  Object& hand = AddMesh(*player.body.rightHand, "Hand" + std::string{props::WeaponName(kind)}, mesh,
                         WeaponMaterial(), staging::kGrip)
                     .Owner();
  hand.SetActive(false);
  auto& icon = hand.Add<game::WeaponIcon>();
  icon._sprite = ui::Icon(props::WeaponIconName(kind));
  icon._weaponScript = pickUp;
  return hand;
}

// A phone's slot buttons choose as the pad does, and held down they drop, as the keys do.
void HoldSlot(Input& input, game::WeaponInventory& inventory, std::string_view selection, bool down) {
  if (down) inventory.MobileChange(selection);
  // The first selection has no drop key, hence the shift by one: slot 1 presses kDropKeys[0],
  // which is Key::k2. Each selection after the first needs its entry in kDropKeys. The release
  // comes through here too, or the key would stay held.
  for (std::size_t slot = 1; slot < ui::kWeaponSelections.size(); ++slot) {
    if (ui::kWeaponSelections[slot] == selection) input.SetVirtual(kDropKeys[slot - 1], down);
  }
}

}  // namespace

game::WeaponInventory& AddWeaponInventory(Walkable& walkable) {
  Object& player = *walkable.player.root;
  auto& inventory = player.GetOrAdd<game::WeaponInventory>();
  inventory.up = ui::Icon("up");
  inventory.right = ui::Icon("right");
  inventory.back = ui::Icon("down");
  inventory.left = ui::Icon("left");

  const ui::WeaponSlots dial = ui::AddWeaponDial(ui::HudRoot(*walkable.canvas));
  inventory._image = dial.indicator;
  inventory.rightImg = *dial.slots[0];
  inventory.backImg = *dial.slots[1];
  inventory.leftImg = *dial.slots[2];

  Object& touchParent = walkable.touchControls ? *walkable.touchControls : *walkable.canvas;
  // The touch callback outlives this function, so it keeps a Ref and tests it before each use.
  const Ref<game::WeaponInventory> ref{inventory};
  Input& input = walkable.scene->Use<Input>();
  const ui::WeaponSlots touch =
      ui::AddTouchSlots(touchParent, [ref, &input](std::string_view selection, bool down) {
        if (ref) HoldSlot(input, *ref, selection, down);
      });
  inventory._imageMobile = touch.indicator;
  inventory.rightImgMobile = *touch.slots[0];
  inventory.backImgMobile = *touch.slots[1];
  inventory.leftImgMobile = *touch.slots[2];
  return inventory;
}

// It lies flat where it was left, on a body of its own, on the layer that targeting picks.
game::Weapon& AddWeapon(Walkable& walkable, WeaponKind kind, const Spot& spot) {
  Object& pickUp = walkable.scene->Create(std::string{props::WeaponName(kind)}, spot.position);
  pickUp.SetRotation(Euler(0, spot.yaw, 0));
  pickUp.SetTag(game::tag::kWeapon);
  pickUp.SetLayer(game::layer::kInteract);

  const MeshPtr& mesh = props::WeaponMesh(kind);
  const Transform lying = props::WeaponLying(kind);
  AddMesh(pickUp, "Model", mesh, WeaponMaterial()).Owner().SetLocal(lying);
  // The box is measured on the mesh as it lies, so it fits the turned model. Bounds of 0.3 by 0.01
  // by 0.9 give a collider of 0.3 by 0.05 by 0.9, about the same centre, and a mass of 3 * 0.9 =
  // 2.7.
  const Box3 bounds = mesh->Bounds().Moved(lying.Matrix());
  pickUp.Add<BoxCollider>(glm::max(bounds.Size(), Vec3{kLeastThickness}), bounds.Centre());
  pickUp.Add<Rigidbody>(kKilogramsPerMetre * bounds.Size().z);

  auto& prompt = pickUp.Add<game::PromptLook>();
  prompt.notStudant = true;
  prompt._textToShow = PromptText(*walkable.scene, LabelOf(kind));
  prompt._promptTemplate = ui::PromptTemplate("", "Y");
  prompt._triangleTemplate = ui::MarkerTemplate();

  auto& weapon = pickUp.Add<game::Weapon>();
  weapon.isChainsaw = kind == WeaponKind::kChainsaw;
  Object& hand = AddHandWeapon(walkable.player, kind, weapon);
  weapon._handWeapon = hand;
  if (weapon.isChainsaw) walkable.player.root->GetOrAdd<game::WeaponInventory>()._chainsawObject = hand;
  return weapon;
}

namespace {

// Students step over what lies on the floor rather than kick it about the school.
void LetStudentsPass(game::Weapon& weapon, School& school) {
  // Needs the collider that AddWeapon has just added, and covers only the students already in the
  // school; one without a capsule is passed over.
  auto& lying = weapon.Owner().Require<Collider>();
  for (const Student* student : school.Everyone()) {
    if (auto* body = student->root->Get<CapsuleCollider>()) lying.IgnoreCollision(*body);
  }
}

}  // namespace

void AddWeapons(School& school) {
  AddWeaponInventory(school);
  for (const LyingWeapon& weapon : kSchoolWeapons) {
    LetStudentsPass(AddWeapon(school, weapon.kind, weapon.spot), school);
  }
}

}  // namespace content
