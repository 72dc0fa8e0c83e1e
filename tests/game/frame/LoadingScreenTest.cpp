// The loading screen builds the next scene while this one plays on, and its bar shows how far the build has
// come: full once only the switch remains.
#include "game/frame/LoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// Built in four steps, as a scene with much in it is.
SceneBuild Harbour(Scene& scene) {
  scene.Create("Quay");
  co_yield 0.2f;
  co_yield 0.5f;
  co_yield 0.8f;
}

// Notes what the bar shows in each frame, as it is drawn.
class BarWatch final : public Component {
 public:
  void LateUpdate() override {
    if (Owner().IsActive()) shown->push_back(bar->Value());
  }

  Ref<Slider> bar;
  std::vector<float>* shown = nullptr;
};

// A menu with a loading panel and a bar. Its pointers are filled in as the stage is built.
struct Loading {
  LoadingScreen* screen = nullptr;
  Object* panel = nullptr;
  Object* buttons = nullptr;

  void Build(Scene& scene, bool onStart) {
    scene.GetEngine().Use<SceneLoader>().Register("Harbour", Harbour);
    screen = &scene.Create("Loading").Add<LoadingScreen>();
    screen->onStart = onStart;
    screen->sceneName = "Harbour";
    panel = &scene.Create("Panel");
    panel->SetActive(false);
    screen->_loadingScreen = *panel;
    screen->_loadingBarFill = panel->AddChild("Bar").Add<Slider>();
    buttons = &scene.Create("Buttons");
    screen->_disableObjects = {*buttons};
    auto& watch = panel->Add<BarWatch>();
    watch.bar = screen->_loadingBarFill;
    watch.shown = &shown;
  }

  // Each frame's bar while the panel shows, until the scene changes.
  std::vector<float> BarUntilSwitched(Stage& stage) {
    const Scene* before = &stage.GetScene();
    for (int frame = 0; frame < 20 && &stage.GetScene() == before; ++frame) stage.Frame();
    return shown;
  }

  std::vector<float> shown;
};

TEST(LoadingScreen, TheBarFollowsTheBuildAndIsFullBeforeTheSwitch) {
  Loading loading;
  Stage stage{[&](Scene& scene) { loading.Build(scene, false); }};
  EXPECT_FALSE(loading.panel->IsActive());
  loading.screen->LoadScene("Harbour");
  EXPECT_TRUE(loading.panel->IsActive());
  EXPECT_FALSE(loading.buttons->IsActive());
  const std::vector<float> bar = loading.BarUntilSwitched(stage);
  // The old scene plays on meanwhile, one step of the build to each of its frames.
  const float expected[] = {0, 0.2f, 0.5f, 0.8f, 1};
  ASSERT_EQ(bar.size(), std::size(expected));
  for (std::size_t frame = 0; frame < bar.size(); ++frame) EXPECT_NEAR(bar[frame], expected[frame], 1e-5f);
  EXPECT_EQ(stage.SceneName(), "Harbour");
  EXPECT_NE(stage.GetScene().FindNamed("Quay"), nullptr);
}

TEST(LoadingScreen, ASceneThatLoadsAtOnceStartsLoadingWithIt) {
  Loading loading;
  Stage stage{[&](Scene& scene) { loading.Build(scene, true); }};
  EXPECT_TRUE(loading.panel->IsActive());
  EXPECT_EQ(loading.BarUntilSwitched(stage).back(), 1);
  EXPECT_EQ(stage.SceneName(), "Harbour");
}

TEST(LoadingScreen, AnUnknownSceneChangesNothing) {
  Loading loading;
  Stage stage{[&](Scene& scene) { loading.Build(scene, false); }};
  loading.screen->LoadScene("Atlantis");
  stage.Wait(0.5);
  EXPECT_FALSE(loading.panel->IsActive());
  EXPECT_TRUE(loading.buttons->IsActive());
  EXPECT_EQ(stage.SceneName(), "Custom");
}

}  // namespace
}  // namespace game
