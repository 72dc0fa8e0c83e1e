// Dav's lunch ends in the storeroom once the player has done her three steps and Dav runs past her; but a
// dead Dav takes no one anywhere.
#include "game/chapters/DavScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/NavAgent.h"
#include "game/chapters/DavBag.h"
#include "game/frame/DayCycle.h"
#include "game/murder/KillScriptSolo.h"
#include "game/player/UniversalInteract.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using game::DavScript;

constexpr Vec3 kDavStart{-10, 0, -6};
constexpr Vec3 kDesk{-8, 0, -10};
constexpr Vec3 kLunch{-8, 0, -12};
// The gym and its laps, in the yard's other half.
constexpr Vec3 kGym[] = {{10, 0, 10}, {8, 0, 8}, {12, 0, 8}, {12, 0, 12}, {8, 0, 12}};

// Something that only needs to be there, hidden.
Object& Hidden(Scene& scene, std::string name) {
  Object& object = scene.Create(std::move(name));
  object.SetActive(false);
  return object;
}

struct Lunch {
  Ref<DavScript> dav;
  Ref<game::DayCycle> day;
};

std::function<void(Scene&)> Build(Lunch& lunch) {
  return [&lunch](Scene& scene) {
    support::ClassYard yard = support::BuildClassYard(scene);
    const content::Student student = support::AddStudent(
        yard, content::roster::Dav(), support::DayIn(kDavStart, {{-6, 0, -6}}, {-6, 0, -4}, kDesk, kLunch));
    auto& dav = student.root->Add<DavScript>();
    dav.Player = yard.player;
    for (const Vec3& point : kGym) dav.GymWaypoints.push_back(scene.Create("GymPoint", point));
    dav.GymUniform = Hidden(scene, "GymUniform");
    dav.DavBagObject = Hidden(scene, "Bag");
    dav.DavBagObject->Add<game::UniversalInteract>();
    dav.DavBagObject->Add<game::DavBag>().DavScript = dav;
    dav.DavBroom = Hidden(scene, "Broom");
    dav.DavBroom->Add<game::UniversalInteract>().SetEnabled(false);
    dav.LeaveBroomInteract = Hidden(scene, "BroomSpot").Add<game::UniversalInteract>();
    dav.LeaveBroomInteract->SetEnabled(false);
    dav.DavBroom2 = Hidden(scene, "BarredDoor");
    dav.BlackScreenFade = Hidden(scene, "Fade");
    lunch = {dav, *yard.dayCycle};
  };
}

// Each step is called at every physics step while "Interact" is held, and counts the first time only.
TEST(DavsLunch, EachStepCountsOnce) {
  Lunch lunch;
  support::Stage stage{Build(lunch)};
  DavScript& dav = *lunch.dav;
  EXPECT_EQ(DavScript::currentPhase, 0);
  for (int held = 0; held < 3; ++held) dav.TakeSmartphone();
  EXPECT_EQ(DavScript::currentPhase, 3);
  EXPECT_FALSE(dav.DavBagObject->Require<game::UniversalInteract>().IsEnabled());
  EXPECT_TRUE(dav.DavBroom->Require<game::UniversalInteract>().IsEnabled());
  for (int held = 0; held < 3; ++held) dav.TakeBroom();
  EXPECT_EQ(DavScript::currentPhase, 4);
  EXPECT_FALSE(dav.DavBroom->IsActiveSelf());
  EXPECT_TRUE(dav.LeaveBroomInteract->IsEnabled());
  for (int held = 0; held < 3; ++held) dav.LeaveBroom();
  EXPECT_EQ(DavScript::currentPhase, 5);
  EXPECT_TRUE(dav.DavBroom2->IsActiveSelf());
  EXPECT_FALSE(dav.LeaveBroomInteract->IsEnabled());
}

// Changed, she stands for two seconds, then runs her ring of four points round and round for as long as lunch
// lasts, starting from the first point of the ring, never back to where she changed.
TEST(DavsLunch, SheChangesThenCirclesHerLapWithoutEnd) {
  Lunch lunch;
  support::Stage stage{Build(lunch)};
  DavScript& dav = *lunch.dav;
  lunch.day->ChangeTime(game::phase::kLunchTime);
  ASSERT_TRUE(stage.WaitUntil([] { return DavScript::currentPhase == 2; }, 30)) << "she never got to the gym";
  const double changed = stage.Now();
  ASSERT_TRUE(stage.WaitUntil([&] { return dav.startRun; }, 3));
  EXPECT_NEAR(stage.Now() - changed, 2, 0.05) << "her change takes two seconds";

  std::vector<int> heading{dav.currentWaypointRun};
  const std::vector<int> twoLaps{1, 2, 3, 4, 1, 2, 3, 4, 1};
  const bool ranTwice = stage.WaitUntil(
      [&] {
        if (dav.currentWaypointRun != heading.back()) heading.push_back(dav.currentWaypointRun);
        return heading.size() >= twoLaps.size();
      },
      40);
  EXPECT_TRUE(ranTwice) << "she stopped running";
  EXPECT_EQ(heading, twoLaps);
  EXPECT_LT(Distance(dav.Require<NavAgent>().Destination(), dav.GymWaypoints[1]->Position()), 0.3f);
}

// With the door barred, waiting on her lap at lunch takes them both to the storeroom two seconds after she
// comes by; the same wait for her body does nothing, nor does meeting her once lunch is over.
TEST(DavsLunch, TheStoreroomWaitsOnlyForALivingDavAtLunch) {
  enum class Meeting { kAtLunch, kHerBody, kAfterLunch };
  for (const Meeting meeting : {Meeting::kAtLunch, Meeting::kHerBody, Meeting::kAfterLunch}) {
    Lunch lunch;
    support::Stage stage{Build(lunch)};
    DavScript& dav = *lunch.dav;
    lunch.day->ChangeTime(game::phase::kLunchTime);
    ASSERT_TRUE(stage.WaitUntil([] { return DavScript::currentPhase == 2; }, 30))
        << "she never got to the gym";
    dav.TakeSmartphone();
    dav.TakeBroom();
    dav.LeaveBroom();
    if (meeting == Meeting::kAtLunch) {
      stage.Place("Player", kGym[2], 0);
      ASSERT_TRUE(stage.WaitUntil([&] { return dav.BlackScreenFade->IsActive(); }, 8)) << "she never came by";
      EXPECT_TRUE(stage.WaitForScene("DavEnding", 2.2));
      continue;
    }
    if (meeting == Meeting::kHerBody) {
      dav.Require<game::KillScriptSolo>().isDead = true;
      stage.Place("Player", kGym[2], 0);
      stage.Wait(8);
    } else {
      lunch.day->ChangeTime(game::phase::kAfterSchool);
      // Right beside her, wherever she walks.
      for (int frame = 0; frame < 120; ++frame) {
        stage.Place("Player", dav.Owner().Position() + Vec3{0.5f, 0, 0}, 0);
        stage.Frame();
      }
      stage.Wait(2.5);
    }
    EXPECT_NE(stage.SceneName(), "DavEnding");
    EXPECT_FALSE(dav.BlackScreenFade->IsActive());
    EXPECT_FALSE(dav.isTalkDav);
  }
}

}  // namespace
