/*
 * Plays small scenes on a stage to pin down the order of component calls, when destruction takes
 * effect, how children move with parents, and how a scene loads in steps. The lifecycle tests
 * share one method: recorders write to a common list, a frame is run, and the list is compared
 * whole, so an extra, missing or misplaced call fails.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"

namespace {

using namespace engine;
using support::Stage;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Notes each call with its owner's name. The list is held by reference, so tests declare it before
// the stage and it outlives the recorders.
class Recorder final : public Component {
 public:
  explicit Recorder(Calls& calls) : _calls(calls) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& call) { _calls.push_back(Owner().Name() + " " + call); }

  Calls& _calls;
};

TEST(Scene, WakesEverythingBeforeStartingAnythingAndHiddenObjectsOnceShown) {
  Calls calls;
  Stage stage{[&](Scene& scene) {
    for (const char* name : {"a", "b", "hidden"}) scene.Create(name).Add<Recorder>(calls);
    scene.FindNamed("hidden")->SetActive(false);
  }};
  // Taking the list also empties it, so the next comparison sees later calls only.
  EXPECT_THAT(std::exchange(calls, {}),
              ElementsAre("a Awake", "a OnEnable", "b Awake", "b OnEnable", "a Start", "b Start"));

  stage.Find("a").Require<Recorder>().SetEnabled(false);
  stage.Find("hidden").SetActive(true);
  stage.Frame();
  EXPECT_THAT(calls, ElementsAre("a OnDisable", "hidden Awake", "hidden OnEnable", "hidden Start", "b Update",
                                 "hidden Update"));
}

TEST(Scene, DestroysAtTheEndOfTheFrameOnceAndLeavesNoReferenceOrTagBehind) {
  Calls calls;
  Ref<Object> parent;
  Ref<Recorder> child;
  Stage stage{[&](Scene& scene) {
    parent = scene.Create("parent");
    child = parent->AddChild("child").Add<Recorder>(calls);
    child->Owner().SetTag("Marked");
  }};
  calls.clear();

  parent->Destroy();
  parent->Destroy();
  // The child is doomed by its parent as well, yet must hear OnDestroy just once.
  child->Destroy();
  EXPECT_TRUE(child);
  stage.Frame();
  EXPECT_THAT(calls, ElementsAre("child Update", "child OnDisable", "child OnDestroy"));

  // New objects may reuse the freed storage; the old references must stay empty, not point at the
  // newcomers.
  stage.GetScene().Create("takes over the freed slots").AddChild("both of them");
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(stage.GetScene().FindWithTag("Marked"), nullptr);
  EXPECT_EQ(stage.GetScene().Find<Recorder>(), nullptr);
}

TEST(Scene, ChildrenFollowTheirParentInALeftHandedSpace) {
  Stage stage{[](Scene& scene) { scene.Create("parent", {1, 0, 0}).AddChild("child", {0, 0, 2}); }};
  stage.Find("parent").SetRotation(Euler(0, 90, 0));
  // The turn swings the child's offset from +z to +x: 1 + 2 = 3.
  EXPECT_LT(Distance(stage.Find("child").Position(), {3, 0, 0}), 1e-5);
  stage.Find("parent").SetRotation(Euler(90, 0, 0));
  EXPECT_LT(Distance(stage.Find("child").Position(), {1, -2, 0}), 1e-5);
  EXPECT_LT(Distance(EulerAngles(Euler(20, -130, 45)), {20, -130, 45}), 1e-3);
}

SceneBuild BuildInTwoSteps(Scene& scene) {
  co_yield 0.5f;
  scene.Create("built");
}

TEST(SceneLoader, ReportsTrueProgressWhileTheOldScenePlaysOn) {
  Stage stage{[](Scene&) {}};
  auto& loader = stage.Use<SceneLoader>();
  loader.Register("Next", BuildInTwoSteps);
  loader.LoadInSteps("Next");
  // Building fills the first nine tenths of the progress: the yielded 0.5 shows as 0.45, the
  // finished build as 0.9. Only the third frame swaps the scenes.
  for (const float progress : {0.45f, 0.9f}) {
    stage.Frame();
    EXPECT_FLOAT_EQ(loader.Progress(), progress);
    EXPECT_NE(stage.SceneName(), "Next");
  }
  stage.Frame();
  EXPECT_NE(stage.GetScene().FindNamed("built"), nullptr);
}

}  // namespace
