#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/Palette.h"
#include "content/scenes/common/Walkable.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Buttons.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PkyController.h"
#include "support/Hands.h"
#include "support/Stage.h"

namespace playtest {
namespace {

using namespace engine;
using support::kAllHands;
using support::NameOf;
using support::Stage;
using testing::HasSubstr;

constexpr Vec3 kStart{0, 0, -5};
// Straight ahead of her, behind a wall that she has to walk round.
constexpr Vec3 kBench{0, 0, 5};
constexpr float kWallHalfLength = 4;
constexpr float kReach = 0.6f;
// Metres a second, as her controller is set up.
constexpr float kWalkSpeed = 1.5f;

// Remembers where she crossed the line of the wall.
class Trail final : public Component {
 public:
  void Update() override {
    const Vec3 at = Owner().Position();
    if ((at.z > 0) != (_last.z > 0)) crossedAt = at.x;
    _last = at;
  }

  std::optional<float> crossedAt;

 private:
  Vec3 _last = kStart;
};

// Paces to and fro across the far side of the yard.
class Pacer final : public Component {
 public:
  static constexpr float kSpeed = 1;
  static constexpr float kHalfWidth = 4;

  void Update() override {
    Vec3 position = Owner().Position() + Vec3{_heading * kSpeed * DeltaTime(), 0, 0};
    if (std::abs(position.x) > kHalfWidth) _heading = -_heading;
    Owner().SetPosition(position);
  }

 private:
  float _heading = 1;
};

// Stops the game's time as soon as the scene has started, as a photo does.
class Pause final : public Component {
 public:
  void Start() override { game::ConfigGame::GlobalTimeScale = 0; }
};

// Takes her over a moment after she sets off, as a conversation would.
class Hold final : public Component {
 public:
  void Start() override { StartSequence(TakeOver()); }

  Ref<game::PkyController> controller;

 private:
  Sequence TakeOver() {
    co_await Seconds{1};
    controller->SetEnabled(false);
  }
};

// Sends the game to another scene once she has come round the wall.
class Gate final : public Component {
 public:
  void Update() override {
    if (player->Position().z > 0) GetScene().GetEngine().Use<SceneLoader>().Load("Beyond");
  }

  Ref<Object> player;
};

// A solid, drawn box.
Object& AddBlock(Scene& scene, std::string name, const Vec3& centre, const Vec3& size) {
  Object& block = scene.Create(std::move(name), centre);
  block.Add<BoxCollider>(size);
  block.Add<MeshRenderer>(MeshBuilder{}.Paint(content::palette::kPlaster).Box(Vec3{0}, size).Build());
  return block;
}

// A fenced courtyard with a wall across the middle, and her on one side of it with all that she walks with.
// The navigation mesh is baked at the first walk, so that a test can add to the courtyard first.
struct Courtyard {
  Object* player;
  game::PkyController* controller;
};

Courtyard AddCourtyard(Scene& scene) {
  AddBlock(scene, "Floor", {0, -0.5f, 0}, {16, 1, 16});
  for (const float side : {-8.0f, 8.0f}) {
    AddBlock(scene, "Fence", {side, 1, 0}, {0.2f, 2, 16});
    AddBlock(scene, "Fence", {0, 1, side}, {16, 2, 0.2f});
  }
  AddBlock(scene, "Wall", {0, 1, 0}, {2 * kWallHalfLength, 2, 0.3f});
  scene.Create("Bench", kBench);
  const content::Walkable walkable =
      content::AddWalkable(scene, {kStart, 0}, content::ui::TouchLayout::kSchool);
  return {walkable.player.root, walkable.player.controller};
}

TEST(Walking, GoesRoundAWallAndStopsWithinReachWithEveryHand) {
  for (const Hands hands : kAllHands) {
    Courtyard yard{};
    Stage stage{[&](Scene& scene) { yard = AddCourtyard(scene); }, {.hands = hands}};

    const double started = stage.Now();
    const auto& trail = yard.player->Add<Trail>();
    stage.GoTo("Bench");
    ASSERT_TRUE(trail.crossedAt) << NameOf(hands);
    EXPECT_GT(std::abs(*trail.crossedAt), kWallHalfLength) << NameOf(hands) << ": round the wall";
    const Vec3 at = yard.player->Position();
    EXPECT_LE(Distance(at, kBench), kReach) << NameOf(hands);
    // Round the wall's end is a little more than the 10 m straight through it, at 1.5 m/s.
    const double seconds = stage.Now() - started;
    EXPECT_GT(seconds, 10 / kWalkSpeed) << NameOf(hands);
    EXPECT_LT(seconds, 16 / kWalkSpeed) << NameOf(hands);
    EXPECT_LT(std::abs(DeltaAngle(yard.player->Yaw(), Camera::Main(stage.GetScene())->Owner().Yaw())), 30)
        << NameOf(hands) << ": the camera is behind her";

    // Nothing is left held once she is there.
    stage.Wait(1);
    EXPECT_LT(Distance(yard.player->Position(), at), 0.01f) << NameOf(hands);
  }
}

TEST(Walking, RunsAndFollowsWhatMoves) {
  for (const Hands hands : kAllHands) {
    Courtyard yard{};
    Stage stage{[&](Scene& scene) {
                  yard = AddCourtyard(scene);
                  scene.Create("Kite", {-Pacer::kHalfWidth, 0, 6}).Add<Pacer>();
                },
                {.hands = hands}};

    const double started = stage.Now();
    stage.RunTo("Kite", 1);
    // The kite has gone on for the frame in which she let go.
    EXPECT_LE(Distance(yard.player->Position(), stage.Find("Kite").Position()), 1.05f) << NameOf(hands);
    EXPECT_LT(stage.Now() - started, 16 / kWalkSpeed / 2) << NameOf(hands) << " runs";
  }
}

TEST(Walking, EndsWellWhenTheSceneChanges) {
  Stage stage{[](Scene& scene) { scene.Create("Gate").Add<Gate>().player = AddCourtyard(scene).player; }};
  stage.GetEngine().Use<SceneLoader>().Register("Beyond", [](Scene&) -> SceneBuild { co_return; });
  stage.GoTo("Bench");
  EXPECT_EQ(stage.SceneName(), "Beyond");
  // What she held going round the wall is let go of.
  stage.Frame();
  EXPECT_EQ(stage.Use<Input>().Axis(game::axis::kVertical), 0);
}

TEST(Walking, FailsWhereSheCannotGetThrough) {
  struct Case {
    const char* what;
    std::function<void(Scene&, Courtyard&)> spoil;
    const char* error;
  };
  const Case cases[] = {
      {"a bench on a pillar",
       [](Scene& scene, Courtyard&) {
         AddBlock(scene, "Pillar", kBench + Vec3{0, 1.5f, 0}, {1.6f, 3, 1.6f});
       },
       "no nearer to Bench"},
      {"a paused game", [](Scene& scene, Courtyard&) { scene.Create("Pause").Add<Pause>(); }, "stuck"},
      {"a controller switched off", [](Scene&, Courtyard& yard) { yard.controller->SetEnabled(false); },
       "held still"},
      {"a controller switched off after she set off",
       [](Scene& scene, Courtyard& yard) { scene.Create("Hold").Add<Hold>().controller = yard.controller; },
       "stuck"},
  };
  for (const Case& check : cases) {
    Courtyard yard{};
    Stage stage{[&](Scene& scene) {
      yard = AddCourtyard(scene);
      check.spoil(scene, yard);
    }};
    try {
      stage.GoTo("Bench");
      ADD_FAILURE() << check.what << ": she got there";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(check.error)) << check.what;
    }
    stage.Frame();
    EXPECT_EQ(stage.Use<Input>().Axis(game::axis::kVertical), 0) << check.what;
  }
}

}  // namespace
}  // namespace playtest
