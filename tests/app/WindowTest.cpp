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

  // Plays in real time, checking after each frame that the camera is in the open.
  void Play(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      ASSERT_TRUE(game->PlayFrame());
      ExpectCameraInTheOpen();
    }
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
  Xdotool("keydown w");
  Play(1.5);
  Xdotool("keyup w");
  const float walked = Distance(Flat(Player().Position()), Flat(start));
  EXPECT_GT(walked, 1.5f);

  const Vec3 beforeRun = Player().Position();
  Xdotool("keydown shift keydown w");
  Play(1.5);
  Xdotool("keyup w keyup shift");
  EXPECT_GT(Distance(Flat(Player().Position()), Flat(beforeRun)), 2.5f * walked);

  Xdotool("key c");
  Play(0.3);
  EXPECT_TRUE(Player().Require<game::PkyController>().isCrouch);
  Xdotool("key c");
  Play(0.3);
  EXPECT_FALSE(Player().Require<game::PkyController>().isCrouch);

  // Up the stairwell's first flight, which climbs southward from the corridor to the first floor.
  const content::Area& stairwell = content::plan::kStairwell;
  Player().SetPosition({stairwell.west + stairwell.Width() / 4, 0, stairwell.north - 0.8f});
  Player().SetRotation(Euler(0, 180, 0));
  game->GetEngine().Use<SceneLoader>().Active()->Find<OrbitRig>()->SnapBehind();
  Play(0.3);
  Xdotool("keydown shift keydown w");
  Play(3);
  Xdotool("keyup w keyup shift");
  Play(0.3);
  EXPECT_GT(Player().Position().y, content::plan::kStorey - 0.3f)
      << "she is still on the stairs at " << Player().Position().x << ", " << Player().Position().z;
}

}  // namespace
