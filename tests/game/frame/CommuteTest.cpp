/*
 * Builds a street with a home door at one end and a train door at the other, then checks what each
 * door does in the morning and in the evening. GoToHome::GoHome picks the direction of travel. It
 * is static and outlives a stage, so it is set inside each build, before the street's objects
 * exist. The scenes that the doors may lead to are registered as empty ones, and the tests tell
 * where she went by the scene's name, which stays "Custom" while nobody has left.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/Tags.h"
#include "game/frame/ApartmentManager.h"
#include "game/frame/CityNpc.h"
#include "game/frame/CityScript.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GoToHome.h"
#include "game/frame/TriggerHome.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// A street in a line along +z: home at one end, the train at the other, and a third place in between where
// anyone can stand without setting anything off.
constexpr Vec3 kHomeStand{0, 0, 0};
constexpr Vec3 kHomeLook{0, 0, 5};
constexpr Vec3 kTrainStand{0, 0, 40};
// Off to the side of the stand and 1.5 up over a distance of 6, a pitch of about 14 degrees,
// whereas the home look point is level with its stand.
constexpr Vec3 kTrainLook{6, 1.5f, 40};
constexpr Vec3 kHomeDoor{-3, 0, 0};
// Each door is 3 to the side of its stand, so being placed on the stand does not put her in the
// doorway.
constexpr Vec3 kTrainDoor{3, 0, 40};
constexpr Vec3 kMidStreet{0, 0, 20};
constexpr Vec3 kArrowAt{0, 2, 20};
constexpr Vec3 kDoorSize{2, 2, 2};

// The co_return is what makes this a coroutine; with no co_yield there is nothing to wait for
// during the build.
SceneBuild EmptyScene(Scene&) { co_return; }

struct Street {
  Ref<Object> player;
  Ref<Object> stranger;
  Ref<Object> arrow;
  Ref<CityScript> city;
  Ref<DayCycle> day;
  Ref<Label> goal;
};

// Returns the door so that the caller can add the component that reacts to it; the trigger itself
// does nothing.
Object& AddTriggerAt(Scene& scene, std::string name, const Vec3& at) {
  Object& door = scene.Create(std::move(name), at);
  door.SetLayer(layer::kVolume);
  door.Add<BoxCollider>(kDoorSize, Vec3{0, 1, 0}).isTrigger = true;
  return door;
}

// The player and the stranger get the same layer and the same capsule and differ only in name and
// tag, so a door that ignores the stranger does so because of the tag.
Object& AddWalker(Scene& scene, std::string name, std::string_view tag) {
  Object& walker = scene.Create(std::move(name), kMidStreet);
  walker.SetTag(tag);
  walker.SetLayer(layer::kPlayer);
  walker.Add<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
  return walker;
}

// The day, the goal label, the arrow and the player come first because the city's fields are then
// pointed at them.
void BuildStreet(Scene& scene, Street& street) {
  Object& managers = scene.Create("Managers");
  street.day = managers.Add<DayCycle>();
  street.goal = scene.Create("Goal").Add<Label>();
  street.arrow = scene.Create("Arrow", kArrowAt);
  street.player = AddWalker(scene, "Player", tag::kPlayer);
  street.stranger = AddWalker(scene, "Stranger", kUntagged);

  auto& city = AddTriggerAt(scene, "TrainDoor", kTrainDoor).Add<CityScript>();
  // Index 0 is where she is put and index 1 is the point she faces, for Home and Train alike.
  city.Home = {scene.Create("HomeStand", kHomeStand), scene.Create("HomeLook", kHomeLook)};
  city.Train = {scene.Create("TrainStand", kTrainStand), scene.Create("TrainLook", kTrainLook)};
  city._arrow = street.arrow;
  city.dayCycle = street.day;
  city._textGo = street.goal;
  street.city = city;
  AddTriggerAt(scene, "HomeDoor", kHomeDoor).Add<TriggerHome>().SceneHome = "MainMenu";
}

// The street comes before the stage, which builds into it.
struct StreetParts {
  // Held in a base class because bases are constructed in the order listed and before members. As
  // a member of CommuteStage the street would not exist yet when Stage's constructor runs the
  // build that fills it.
  Street street;
};

// The city, with the scenes that it may lead to standing by.
class CommuteStage : public StreetParts, public Stage {
 public:
  explicit CommuteStage(bool evening)
      : Stage{[this, evening](Scene& scene) {
          GoToHome::GoHome = evening;
          BuildStreet(scene, street);
        }} {
    // The names only have to be known before a door is used, so registering them after the build
    // is soon enough.
    auto& loader = GetEngine().Use<SceneLoader>();
    for (const char* name : {"MainMenu", "LoadingScene", "DEMO JAPAN"}) loader.Register(name, EmptyScene);
    Frame();
  }

  // Where a walker ends up after stepping into a door, or "Custom" if nothing took her anywhere.
  std::string SceneAfterEntering(const Ref<Object>& walker, const Vec3& door) {
    // She is put straight into the doorway, and the wait leaves time for the trigger to fire and
    // the scene to change.
    walker->SetPosition(door);
    Wait(0.2);
    return SceneName();
  }

  // The angle between the arrow's forward and the line to the goal: 0 when it points there,
  // however far away the goal is.
  float ArrowMissesBy(const Vec3& goal) {
    return AngleBetween(street.arrow->Forward(), goal - street.arrow->Position());
  }
};

TEST(Commute, EachDirectionPlacesHerSetsTheHourAndPointsTheWayOn) {
  struct Case {
    bool evening;
    Vec3 stand, look, goal;
    std::string_view dayPhase;
    std::string goalText;
  };
  for (const Case& check :
       {Case{false, kHomeStand, kHomeLook, kTrainStand, phase::kBeforeClass, "Going to school"},
        Case{true, kTrainStand, kTrainLook, kHomeStand, phase::kAfterSchool, "Going home"}}) {
    CommuteStage stage{check.evening};
    const Street& street = stage.street;
    // She was built in the middle of the street, 20 from either stand, so this holds only if the
    // city has moved her.
    EXPECT_NEAR(Distance(street.player->Position(), check.stand), 0, 1e-4f) << check.goalText;
    // A full look-at: the evening's look point is higher, so she is tipped up toward it.
    EXPECT_NEAR(AngleBetween(street.player->Forward(), check.look - check.stand), 0, 0.1f) << check.goalText;
    EXPECT_EQ(DayCycle::CurrentTime, check.dayPhase);
    EXPECT_EQ(street.goal->Text(), check.goalText);
    // The target is the stand at the other end: the train's in the morning, the home one in the
    // evening.
    EXPECT_EQ(street.city->target.Get(),
              check.evening ? street.city->Home[0].Get() : street.city->Train[0].Get());

    // The arrow eases round: after a moment it has come part of the way, and a few seconds later all of it.
    const float before = stage.ArrowMissesBy(check.goal);
    stage.Wait(0.1);
    const float soon = stage.ArrowMissesBy(check.goal);
    EXPECT_LT(soon, before) << check.goalText;
    // Still more than 1 off after a tenth of a second, which rules out an arrow that snaps round
    // at once.
    EXPECT_GT(soon, 1) << check.goalText;
    stage.Wait(3);
    EXPECT_LT(stage.ArrowMissesBy(check.goal), 1) << check.goalText;
  }
}

// Each direction has one working door. The morning train leads to the loading screen and keeps the
// flag, the evening door leads to the menu and clears it, and the other two leave both scene and
// flag alone.
TEST(Commute, OnlyTheMorningTrainAndTheEveningDoorTakeHerAnywhere) {
  struct Case {
    const char* what;
    bool evening;
    Vec3 door;
    std::string leadsTo;
    bool eveningAfter;
  };
  for (const Case& check : {Case{"morning train", false, kTrainDoor, "LoadingScene", false},
                            Case{"morning door", false, kHomeDoor, "Custom", false},
                            Case{"evening train", true, kTrainDoor, "Custom", true},
                            // The next city she walks will be a morning one.
                            Case{"evening door", true, kHomeDoor, "MainMenu", false}}) {
    CommuteStage stage{check.evening};
    EXPECT_EQ(stage.SceneAfterEntering(stage.street.player, check.door), check.leadsTo) << check.what;
    EXPECT_EQ(GoToHome::GoHome, check.eveningAfter) << check.what;
  }
}

TEST(Commute, NobodyButHerSetsOffEitherDoor) {
  for (const bool evening : {false, true}) {
    CommuteStage stage{evening};
    // Both doors can be tried on one stage because the first must leave the scene as it was.
    EXPECT_EQ(stage.SceneAfterEntering(stage.street.stranger, kTrainDoor), "Custom");
    EXPECT_EQ(stage.SceneAfterEntering(stage.street.stranger, kHomeDoor), "Custom");
    EXPECT_EQ(GoToHome::GoHome, evening);
  }
}

TEST(Commute, LeavingByTheTrainInTheEveningEndsTheDayAtTheMenu) {
  CommuteStage stage{true};
  // Called directly, since walking into the train door in the evening does nothing. LoadScene
  // itself has to choose the menu and clear the flag.
  stage.street.city->LoadScene();
  stage.Frame();
  EXPECT_EQ(stage.SceneName(), "MainMenu");
  EXPECT_FALSE(GoToHome::GoHome);
}

TEST(Commute, TheApartmentDoorOpensOntoTheCityAndLeavesTheHourToIt) {
  for (const bool evening : {false, true}) {
    Ref<Object> player;
    Stage stage{[&](Scene& scene) {
      GoToHome::GoHome = evening;
      AddTriggerAt(scene, "FrontDoor", kHomeDoor).Add<ApartmentManager>();
      player = AddWalker(scene, "Player", tag::kPlayer);
    }};
    stage.GetEngine().Use<SceneLoader>().Register("DEMO JAPAN", EmptyScene);
    // She stands away from the door for as long as the later check allows, so the change of scene
    // must come from her stepping in.
    stage.Wait(0.2);
    EXPECT_EQ(stage.SceneName(), "Custom");
    player->SetPosition(kHomeDoor);
    EXPECT_TRUE(stage.WaitForScene("DEMO JAPAN", 0.2));
    // The flag passes through unchanged because the city reads it to decide which end she starts
    // from.
    EXPECT_EQ(GoToHome::GoHome, evening);
  }
}

TEST(Commute, APedestrianKeepsToTheMotionChosenForThem) {
  Ref<Animator> waiting, resting;
  Stage stage{[&](Scene& scene) {
    Object& first = scene.Create("Commuter");
    waiting = first.Add<Animator>();
    first.Add<CityNpc>().AnimationState = "Phone";
    Object& second = scene.Create("Idler");
    resting = second.Add<Animator>();
    // AnimationState is left at its default here; the check on UnknownParameters shows that this
    // pedestrian asks the animator for nothing it lacks.
    second.Add<CityNpc>();
  }};
  stage.Wait(1);
  EXPECT_TRUE(waiting->GetBool("Phone"));
  // The test never assigns anim, so the pedestrian must have found the Animator on its own object.
  EXPECT_EQ(waiting->Owner().Require<CityNpc>().anim.Get(), waiting.Get());
  EXPECT_TRUE(resting->UnknownParameters().empty());
}

}  // namespace
}  // namespace game
