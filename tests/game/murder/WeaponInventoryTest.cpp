#include "game/murder/WeaponInventory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Image.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/Weapon.h"
#include "game/murder/WeaponIcon.h"
#include "game/player/Prompt.h"
#include "game/player/PromptLook.h"
#include "game/students/Senpai.h"
#include "support/Hands.h"
#include "support/KillYard.h"

namespace {

using namespace engine;
using content::props::WeaponKind;
using support::KillStage;

// The layer of her animations that shows what is in her hands.
constexpr int kHandsLayer = 3;

// A weapon that lies in the world can be seen, touched and picked; one in her inventory is none of these.
void ExpectInWorld(const game::Weapon& weapon, bool inWorld) {
  const Object& pickUp = weapon.Owner();
  SCOPED_TRACE(pickUp.Name());
  EXPECT_EQ(weapon.isTake, !inWorld);
  EXPECT_EQ(pickUp.Require<Collider>().IsEnabled(), inWorld);
  EXPECT_EQ(pickUp.Require<Rigidbody>().useGravity, inWorld);
  EXPECT_EQ(pickUp.Child(0).IsActiveSelf(), inWorld);
  for (const Renderable* renderer : pickUp.GetAllInChildren<Renderable>())
    EXPECT_EQ(renderer->IsEnabled(), inWorld);
  EXPECT_TRUE(pickUp.IsActive()) << "its calls go on while she carries it";
}

std::vector<const Object*> Carried() {
  std::vector<const Object*> carried;
  for (const Ref<Object>& weapon : game::WeaponInventory::_weapons) carried.push_back(weapon.Get());
  return carried;
}

void HoldDrop(KillStage& stage, int slot, bool held) {
  const char* keys[] = {"2", "3", "4"};
  const char* pads[] = {"dpright", "dpdown", "dpleft"};
  if (stage.GetHands() == playtest::Hands::kController) {
    stage.Pad(pads[slot - 1], held);
  } else {
    stage.Key(keys[slot - 1], held);
  }
}

TEST(Weapons, HoldingYFillsTheMeterAndTakesTheWeaponOutOfTheWorld) {
  KillStage stage;
  game::Weapon& knife = stage.WeaponOf(WeaponKind::kKnife);
  stage.StandAt(knife.Owner().Position() - Vec3{0, 0, 0.6f}, 0);
  ExpectInWorld(knife, true);
  auto& prompt = knife.Owner().Require<game::PromptLook>();
  ASSERT_TRUE(prompt._promptObject) << "its prompt is up as she stands over it";

  stage.Action("Y", true);
  stage.Wait(0.1);
  // Half as fast again as the meter's own pace: 4.5 a second.
  EXPECT_NEAR(game::Prompt::_promptFloat, 0.45f, 0.1f);
  EXPECT_NEAR(prompt._promptObject.Fill(), game::Prompt::_promptFloat, 0.1f);
  EXPECT_FALSE(knife.isTake);
  ASSERT_TRUE(stage.WaitUntil([&] { return knife.isTake; }, 0.2));
  stage.Action("Y", false);
  stage.Frame();
  ExpectInWorld(knife, false);
  EXPECT_EQ(Carried(), std::vector<const Object*>{knife._handWeapon.Get()});
  EXPECT_EQ(knife.InvInt, 1);
  EXPECT_FALSE(prompt._promptObject) << "what she has taken offers nothing more";
  EXPECT_FALSE(game::WeaponInventory::isArmed) << "it waits in its slot until she chooses it";
}

TEST(Weapons, WithThreeCarriedAFourthIsOfferedButCannotBeTaken) {
  KillStage stage;
  for (const WeaponKind kind : {WeaponKind::kKnife, WeaponKind::kBat, WeaponKind::kScissors})
    stage.TakeWeapon(kind);
  game::Weapon& pipe = stage.WeaponOf(WeaponKind::kPipe);
  stage.StandAt(pipe.Owner().Position() - Vec3{0, 0, 0.6f}, 0);
  ASSERT_TRUE(pipe.Owner().Require<game::PromptLook>()._promptObject);
  stage.Action("Y", true);
  stage.Wait(1);
  EXPECT_LE(game::Prompt::_promptFloat, 0);
  stage.Action("Y", false);
  stage.Frame();
  EXPECT_FALSE(pipe.isTake);
  EXPECT_EQ(game::WeaponInventory::_weapons.size(), 3u);
}

struct Choice {
  const char* selection;
  const char* key;
  const char* pad;
  // The weapon in her hand then, if any.
  std::optional<WeaponKind> inHand;
};

// She carries the knife and the chainsaw; the third slot is empty. Each way of choosing gives the same.
TEST(Weapons, KeysAndThePadChooseWhatIsInHerHand) {
  const Choice kChoices[] = {
      {"Right", "2", "dpright", WeaponKind::kKnife},
      {"Back", "3", "dpdown", WeaponKind::kChainsaw},
      {"Left", "4", "dpleft", std::nullopt},
      {"Hand", "1", "dpup", std::nullopt},
  };
  for (const playtest::Hands hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kController}) {
    SCOPED_TRACE(support::NameOf(hands));
    KillStage stage{{}, {.hands = hands}};
    stage.TakeWeapon(WeaponKind::kKnife);
    stage.TakeWeapon(WeaponKind::kChainsaw);
    auto& inventory = stage.Inventory();
    for (const Choice& choice : kChoices) {
      SCOPED_TRACE(choice.selection);
      hands == playtest::Hands::kController ? stage.TapPad(choice.pad) : stage.TapKey(choice.key);
      stage.Frame();
      EXPECT_EQ(inventory._weaponString, choice.selection);
      EXPECT_EQ(game::WeaponInventory::isArmed, choice.inHand.has_value());
      EXPECT_EQ(game::WeaponInventory::isChainsaw, choice.inHand == WeaponKind::kChainsaw);
      EXPECT_EQ(stage.PlayerAnimator().GetBool("CloseHand"), choice.inHand.has_value());
      EXPECT_EQ(stage.PlayerAnimator().GetBool("Chainsaw"), choice.inHand == WeaponKind::kChainsaw);
      // Her hands show it: both on the saw, or a fist on anything else.
      const std::string_view held = !choice.inHand                           ? ""
                                    : choice.inHand == WeaponKind::kChainsaw ? "Chainsaw"
                                                                             : "CloseHand";
      EXPECT_EQ(stage.PlayerAnimator().CurrentClip(kHandsLayer), held);
      for (const WeaponKind kind : {WeaponKind::kKnife, WeaponKind::kChainsaw}) {
        EXPECT_EQ(stage.WeaponOf(kind)._handWeapon->IsActiveSelf(), choice.inHand == kind);
      }
    }
  }
}

// The first two slots hold the knife and the bat. Letting go of the knife moves the bat into its place, and
// into her hand, since the first slot is still the one chosen.
TEST(Weapons, HoldingASlotForHalfASecondDropsItsWeaponToTheFloor) {
  for (const playtest::Hands hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kController}) {
    SCOPED_TRACE(support::NameOf(hands));
    KillStage stage{{}, {.hands = hands}};
    stage.TakeWeapon(WeaponKind::kKnife);
    stage.TakeWeapon(WeaponKind::kBat);
    stage.StandAt(Vec3{0, 0, 4}, 0);
    game::Weapon& knife = stage.WeaponOf(WeaponKind::kKnife);
    game::Weapon& bat = stage.WeaponOf(WeaponKind::kBat);

    HoldDrop(stage, 1, true);
    stage.Wait(0.4);
    EXPECT_TRUE(knife.isTake) << "a short press only chooses";
    EXPECT_EQ(stage.Inventory()._weaponString, "Right");
    ASSERT_TRUE(stage.WaitUntil([&] { return !knife.isTake; }, 0.2));
    const Vec3 fellFrom = knife.Owner().Position();
    EXPECT_GT(fellFrom.y, 0.3f) << "it falls from her hand";
    HoldDrop(stage, 1, false);
    stage.Frame();
    ExpectInWorld(knife, true);
    EXPECT_EQ(Carried(), std::vector<const Object*>{bat._handWeapon.Get()});
    EXPECT_EQ(bat.InvInt, 1);
    EXPECT_TRUE(game::WeaponInventory::isArmed);
    EXPECT_TRUE(bat._handWeapon->IsActiveSelf());

    auto& body = knife.Owner().Require<Rigidbody>();
    stage.Wait(0.5);
    EXPECT_TRUE(stage.WaitUntil([&] { return body.IsResting(); }, 4)) << "it comes to rest";
    EXPECT_NEAR(knife.Owner().Position().y, 0, 0.05f) << "on the floor, not in it";
    EXPECT_LT(Distance(Flat(knife.Owner().Position()), Flat(fellFrom)), 0.6f);
  }
}

// Both buttons held together let go of both weapons in the same frame. Each goes by what it is, so the
// third is kept, and moves into the first slot.
TEST(Weapons, TwoWeaponsLetGoOfInTheSameFrameLeaveTheThirdInHerInventory) {
  KillStage stage;
  stage.TakeWeapon(WeaponKind::kKnife);
  stage.TakeWeapon(WeaponKind::kBat);
  stage.TakeWeapon(WeaponKind::kScissors);
  stage.StandAt(Vec3{0, 0, 4}, 0);
  game::Weapon& scissors = stage.WeaponOf(WeaponKind::kScissors);
  stage.Key("2", true);
  stage.Key("3", true);
  ASSERT_TRUE(stage.WaitUntil([&] { return !stage.WeaponOf(WeaponKind::kKnife).isTake; }, 1));
  EXPECT_FALSE(stage.WeaponOf(WeaponKind::kBat).isTake) << "in the same frame";
  stage.Key("2", false);
  stage.Key("3", false);
  stage.Frame();
  EXPECT_TRUE(scissors.isTake);
  EXPECT_EQ(Carried(), std::vector<const Object*>{scissors._handWeapon.Get()});
  EXPECT_EQ(scissors.InvInt, 1);
  for (const WeaponKind kind : {WeaponKind::kKnife, WeaponKind::kBat})
    ExpectInWorld(stage.WeaponOf(kind), true);
}

// Her inventory's pictures come from the weapons, and follow them when one is let go.
TEST(Weapons, TheSlotsShowWhatSheCarriesOnTheDesktopAndOnAPhone) {
  for (const playtest::Hands hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kTouch}) {
    SCOPED_TRACE(support::NameOf(hands));
    KillStage stage{{}, {.hands = hands}};
    auto& inventory = stage.Inventory();
    const bool phone = hands == playtest::Hands::kTouch;
    const Ref<Image>& first = phone ? inventory.rightImgMobile : inventory.rightImg;
    const Ref<Image>& second = phone ? inventory.backImgMobile : inventory.backImg;
    EXPECT_FALSE(first->IsEnabled());
    stage.TakeWeapon(WeaponKind::kKnife);
    stage.TakeWeapon(WeaponKind::kChainsaw);
    stage.Frame();
    const Sprite knife = stage.WeaponOf(WeaponKind::kKnife)._handWeapon->Require<game::WeaponIcon>()._sprite;
    const Sprite saw = stage.WeaponOf(WeaponKind::kChainsaw)._handWeapon->Require<game::WeaponIcon>()._sprite;
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_EQ(first->sprite, knife);
    EXPECT_EQ(second->sprite, saw);

    phone ? stage.Click("SlotBack") : stage.TapKey("3");
    stage.Frame();
    EXPECT_EQ((phone ? inventory._imageMobile : inventory._image)->sprite, inventory.back);
    EXPECT_TRUE(game::WeaponInventory::isChainsaw);
  }
}

// The desktop's dial comes forward when she chooses, and sinks back three seconds of real time later.
TEST(Weapons, TheDialComesForwardForAMomentAtEachChoice) {
  KillStage stage;
  stage.TakeWeapon(WeaponKind::kKnife);
  Animator& dial = stage.Inventory()._image->Owner().Require<Animator>();
  stage.Wait(3.5);
  EXPECT_FALSE(dial.GetBool("Show"));
  stage.TapKey("2");
  EXPECT_TRUE(dial.GetBool("Show"));
  stage.Wait(2.5);
  EXPECT_TRUE(dial.GetBool("Show"));
  stage.Wait(1);
  EXPECT_FALSE(dial.GetBool("Show"));
}

// Too shy near her senpai, or busy, she cannot choose by key or pad; a phone's buttons still choose, and
// a weapon can still be let go of.
TEST(Weapons, NearTheSenpaiOnlyTheSlotButtonsChoose) {
  for (const playtest::Hands hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kTouch}) {
    SCOPED_TRACE(support::NameOf(hands));
    KillStage stage{{}, {.hands = hands}};
    stage.TakeWeapon(WeaponKind::kKnife);
    game::Senpai::ActiveNear = true;
    const bool phone = hands == playtest::Hands::kTouch;
    phone ? stage.Click("SlotRight") : stage.TapKey("2");
    stage.Frame();
    EXPECT_EQ(stage.Inventory()._weaponString, phone ? "Right" : "Hand");
    EXPECT_EQ(game::WeaponInventory::isArmed, phone);
    game::Senpai::ActiveNear = false;
  }
}

// Letting go of a weapon writes nothing to a prompt that is not there; the next time she stands over it
// its prompt comes up empty.
TEST(Weapons, ADroppedWeaponsPromptComesBackEmpty) {
  KillStage stage;
  stage.TakeWeapon(WeaponKind::kKnife);
  game::Weapon& knife = stage.WeaponOf(WeaponKind::kKnife);
  auto& prompt = knife.Owner().Require<game::PromptLook>();
  stage.StandAt(Vec3{0, 0, 4}, 0);
  ASSERT_FALSE(prompt._promptObject);
  stage.Key("2", true);
  ASSERT_TRUE(stage.WaitUntil([&] { return !knife.isTake; }, 1));
  stage.Key("2", false);
  stage.Wait(2);
  stage.StandAt(knife.Owner().Position() - Vec3{0, 0, 0.6f}, 0);
  stage.Frame();
  ASSERT_TRUE(prompt._promptObject);
  EXPECT_FLOAT_EQ(prompt._promptObject.Fill(), 0);
}

}  // namespace
