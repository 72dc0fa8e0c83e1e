// The game in its real window, with keys pressed from outside by the X server's test extension, as a player
// would press them. Runs where there is a display and xdotool, as under Xvfb in CI.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "content/campus/Spots.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "game/player/PkyController.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

bool CanDriveADisplay() {
  return std::getenv("DISPLAY") != nullptr && std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!CanDriveADisplay()) GTEST_SKIP() << "needs a display and xdotool";
    game = std::make_unique<app::App>(app::LaunchOptions{.dataDir = folder.Path(), .scene = "School"});
    game->OpenWindow();
    Play(0.5);
    // Keys go to the window under the pointer when nothing manages the windows.
    Xdotool("search --name Vantrel windowfocus %1 mousemove --window %1 640 360");
  }

  static void Xdotool(const std::string& arguments) {
    ASSERT_EQ(std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()), 0) << arguments;
  }

  // Plays in real time, checking after each frame that the camera is in the open. Returns the game time that
  // passed, which falls behind on a slow machine, where long frames are cut short.
  double Play(double seconds) {
    const double start = game->GetEngine().Use<Time>().Now();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      EXPECT_TRUE(game->PlayFrame());
      ExpectCameraInTheOpen();
    }
    return game->GetEngine().Use<Time>().Now() - start;
  }

  void ExpectCameraInTheOpen() {
    Scene& scene = *game->GetEngine().Use<SceneLoader>().Active();
    const Camera* camera = Camera::Drawing(scene);
    ASSERT_NE(camera, nullptr);
    const Vec3 eye = camera->Owner().Position();
    EXPECT_TRUE(scene.Use<Physics>().OverlapSphere(eye, 0.05f, MaskOf(kDefaultLayer)).empty())
        << "the camera is inside something at " << eye.x << ", " << eye.y << ", " << eye.z;
  }

  Object& Player() { return *game->GetEngine().Use<SceneLoader>().Active()->FindWithTag(game::tag::kPlayer); }

  support::TempDir folder;
  std::unique_ptr<app::App> game;
};

TEST_F(RealWindow, SheWalksRunsCrouchesAndClimbsTheStairs) {
  const Vec3 start = Player().Position();
  const auto& controller = Player().Require<game::PkyController>();
  Xdotool("keydown w");
  const double walking = Play(1.5);
  Xdotool("keyup w");
  const double walked = Distance(Flat(Player().Position()), Flat(start));
  EXPECT_GT(walked, 0.7 * controller.WalkSpeed * walking);

  const Vec3 beforeRun = Player().Position();
  Xdotool("keydown shift keydown w");
  const double running = Play(1.5);
  Xdotool("keyup w keyup shift");
  const double ran = Distance(Flat(Player().Position()), Flat(beforeRun));
  EXPECT_GT(ran / running, 2.5 * walked / walking);

  Xdotool("key c");
  Play(0.3);
  EXPECT_TRUE(Player().Require<game::PkyController>().isCrouch);
  Xdotool("key c");
  Play(0.3);
  EXPECT_FALSE(Player().Require<game::PkyController>().isCrouch);

  // Up the stairwell's first flight, which climbs southward from the corridor to the first floor. The
  // students are sent away first: one coming down would stand in her way.
  Scene& scene = *game->GetEngine().Use<SceneLoader>().Active();
  for (const Ref<Object>& student : scene.FindAllWithTag(game::tag::kStudent)) student->SetActive(false);
  const content::Area& stairwell = content::plan::kStairwell;
  Player().SetPosition({stairwell.west + stairwell.Width() / 4, 0, stairwell.north - 0.8f});
  Player().SetRotation(Euler(0, 180, 0));
  scene.Find<OrbitRig>()->SnapBehind();
  Play(0.3);
  Xdotool("keydown shift keydown w");
  // Running, the flight takes about a second and a half of game time.
  for (double climbing = 0; climbing < 3;) climbing += Play(0.5);
  Xdotool("keyup w keyup shift");
  Play(0.3);
  EXPECT_GT(Player().Position().y, content::plan::kStorey - 0.3f)
      << "she is still on the stairs at " << Player().Position().x << ", " << Player().Position().z;
}

}  // namespace
