// Dav's lunch, played in the school: she changes in the gym and runs her laps; the player takes the phone
// from her bag, takes the broom, bars the door, and the first time Dav runs past her the storeroom begins.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/chapters/DavBag.h"
#include "game/chapters/DavScript.h"
#include "game/customisation/ChooseUniform.h"
#include "game/customisation/SetUniform.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/murder/KillScriptSolo.h"
#include "game/player/DoorInteract.h"
#include "game/player/UniversalInteract.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"
#include "support/Bodies.h"

namespace {

using namespace engine;
using game::DavScript;

class DavLunch : public testing::Test {
 protected:
  DavLunch() : driver({.scene = "School", .chapter = game::MainMenu::kDavChapter}) {}
  ~DavLunch() override { game::MainMenu::Chapter = 0; }

  // The morning class, and Dav in the gym in her kit.
  void ToTheGym() {
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::CurrentTime == game::phase::kLunchTime; }, 3));
    // She stands up to an ad, which holds the school still until it is closed.
    driver.CloseAd();
    ASSERT_TRUE(driver.WaitUntil([] { return DavScript::currentPhase == 1; }, 10));
    ASSERT_TRUE(driver.WaitUntil([] { return DavScript::currentPhase == 2; }, 60))
        << "she never got to the gym";
  }

  // The gym's south door, which the broom bars.
  game::DoorInteract& BarredDoor() {
    const Vec3 spot = driver.Find("BroomSpot").Position();
    game::DoorInteract* nearest = nullptr;
    for (auto* door : driver.GetScene().FindAll<game::DoorInteract>()) {
      if (!nearest || Distance(door->Owner().Position(), spot) < Distance(nearest->Owner().Position(), spot))
        nearest = door;
    }
    if (!nearest) throw std::runtime_error("the school has no hinged door");
    return *nearest;
  }

  bool Offers(const std::string& name) {
    const Object& object = driver.Find(name);
    return object.IsActive() && object.Require<game::UniversalInteract>().IsEnabled();
  }

  // At the thing, holding "Interact" for long enough that the step is called many times over.
  void UseAt(const std::string& name) {
    driver.GoTo(name);
    driver.Hold("Interact", 0.5);
  }

  playtest::Driver driver;
};

TEST_F(DavLunch, TheThreeStepsInTurnAndDavRunningPastLeadToTheStoreroom) {
  EXPECT_FALSE(driver.Find("Bag").IsActive()) << "the bag is hers to bring";
  UseAt("Broom");
  EXPECT_EQ(DavScript::currentPhase, 0) << "the broom is no use before her phone is taken";
  ToTheGym();
  Object& dav = driver.Find("Dav");
  EXPECT_FALSE(dav.Require<game::TalkNpc>().IsEnabled()) << "she has laps to run, not talk";
  const auto& script = dav.Require<DavScript>();
  EXPECT_TRUE(script.GymUniform->IsActive());
  ASSERT_TRUE(driver.WaitUntil([&] { return script.currentWaypointRun == 2; }, 20)) << "no laps";

  UseAt("Bag");
  EXPECT_EQ(DavScript::currentPhase, 3);
  EXPECT_FALSE(Offers("Bag"));
  EXPECT_TRUE(Offers("Broom"));
  EXPECT_FALSE(Offers("BroomSpot"));
  UseAt("Broom");
  EXPECT_EQ(DavScript::currentPhase, 4);
  EXPECT_FALSE(driver.Find("Broom").IsActive());
  // Where scripts are told the spot is, the bar and nothing else is offered: not the door's own handle.
  driver.GoTo("BroomSpot");
  EXPECT_TRUE(driver.Shows("Bar the door"));
  EXPECT_FALSE(driver.Shows("Open / Close"));
  game::DoorInteract& door = BarredDoor();
  ASSERT_TRUE(door.isOpen) << "the door stands open until it is barred";
  UseAt("BroomSpot");
  EXPECT_EQ(DavScript::currentPhase, 5);
  EXPECT_FALSE(Offers("BroomSpot"));
  EXPECT_TRUE(driver.Find("Barring Broom").IsActive());
  // The broom across the doorway has shut the door and holds it: it blocks the way and no longer opens.
  EXPECT_FALSE(door.isOpen);
  EXPECT_TRUE(door.doorObject->Require<Collider>().IsEnabled());
  EXPECT_FALSE(door.Owner().Require<game::UniversalInteract>().IsEnabled());
  driver.Wait(1.5);
  EXPECT_LT(AngleBetween(door.doorObject->LocalRotation() * kForward, Euler(door.closeRot) * kForward), 2.f)
      << "it never swung to";
  // And it is seen to hold it: laid across the whole shut leaf, a hand's width in front of it, not in the
  // air.
  constexpr float kHandsWidth = 0.15f;
  const Box3 broom = driver.Find("Barring Broom").GetInChildren<MeshRenderer>()->WorldBounds();
  const Box3 leaf = door.doorObject->Require<MeshRenderer>().WorldBounds();
  EXPECT_LT(broom.min.x, leaf.min.x + kHandsWidth);
  EXPECT_GT(broom.max.x, leaf.max.x - kHandsWidth);
  EXPECT_LT(broom.min.z - leaf.max.z, kHandsWidth) << "it floats in front of the door";

  // She waits on Dav's lap, and Dav comes round to her.
  driver.GoTo(script.GymWaypoints[1]->Position(), 0.3f);
  ASSERT_TRUE(driver.WaitUntil([&] { return script.isTalkDav; }, 40)) << "Dav never came round";
  EXPECT_TRUE(script.BlackScreenFade->IsActive());
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.SceneName() == "DavEnding"; }, 3));
}

// Her kit is for the gym: by the time the afternoon class lets out she is back in her uniform, and she
// leaves in it.
TEST_F(DavLunch, SheGoesHomeInHerUniform) {
  ToTheGym();
  const Object& dav = driver.Find("Dav");
  const auto& script = dav.Require<DavScript>();
  const Object& uniform = *dav.Require<game::SetUniform>().Uniforms.at(
      static_cast<std::size_t>(game::ChooseUniform::GirlUniform));
  ASSERT_TRUE(script.GymUniform->IsActive());
  ASSERT_FALSE(uniform.IsActive());
  driver.GoTo("Desk");
  driver.Hold("Interact", 0.2);
  ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::CurrentTime == game::phase::kAfterSchool; }, 3));
  driver.Frame();
  EXPECT_FALSE(script.GymUniform->IsActive());
  EXPECT_TRUE(uniform.IsActive());
  EXPECT_FALSE(script.DavBagObject->IsActive());
  driver.CloseAd();
  ASSERT_TRUE(driver.WaitUntil([&] { return dav.Require<game::NpcMain>()._goAway; }, 10));
  EXPECT_TRUE(uniform.IsActive()) << "she leaves in her uniform";
}

TEST_F(DavLunch, ADeadDavTakesNoOneToTheStoreroom) {
  ToTheGym();
  UseAt("Bag");
  UseAt("Broom");
  Object& dav = driver.Find("Dav");
  const auto& script = dav.Require<DavScript>();
  support::KillAt(driver, "Dav", script.GymWaypoints[1]->Position());
  UseAt("BroomSpot");
  ASSERT_EQ(DavScript::currentPhase, 5);
  driver.GoTo(dav.Position(), 0.5f);
  driver.Wait(3);
  EXPECT_FALSE(script.BlackScreenFade->IsActive());
  EXPECT_EQ(driver.SceneName(), "School");
}

TEST_F(DavLunch, WithDavGoneFromTheSchoolHerBagIsOnlyABag) {
  ToTheGym();
  driver.Find("Dav").Destroy();
  driver.Frame();
  UseAt("Bag");
  EXPECT_EQ(DavScript::currentPhase, 2);
  EXPECT_FALSE(Offers("Broom"));
}

// A retry, or the next visit, starts her lunch from the beginning: her bag with her, the broom untouched,
// and her happy to talk until lunch.
TEST_F(DavLunch, ANewVisitStartsHerLunchAfresh) {
  ToTheGym();
  UseAt("Bag");
  ASSERT_EQ(DavScript::currentPhase, 3);
  driver.GetEngine().Use<SceneLoader>().Load("School");
  ASSERT_TRUE(driver.WaitForScene("School"));
  driver.Wait(0.2);
  EXPECT_EQ(DavScript::currentPhase, 0);
  EXPECT_FALSE(game::DavBag::TakeDavSmartphone);
  EXPECT_FALSE(driver.Find("Bag").IsActive());
  EXPECT_FALSE(Offers("Broom"));
  const auto& script = driver.Find("Dav").Require<DavScript>();
  EXPECT_FALSE(script.takedSmartphone || script.isLeaveBag || script.startRun);
  EXPECT_TRUE(driver.Find("Dav").Require<game::TalkNpc>().IsEnabled());
}

}  // namespace
