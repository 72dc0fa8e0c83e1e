#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/widgets/TouchControls.h"
#include "content/widgets/Widgets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "support/Stage.h"

namespace playtest {
namespace {

using namespace engine;
using support::Stage;
using testing::HasSubstr;

constexpr Vec3 kStart{0, 0, -5};
// Straight ahead of her, behind a wall that she has to walk round.
constexpr Vec3 kBench{0, 0, 5};
constexpr float kWallHalfLength = 4;
constexpr float kReach = 0.6f;

// Walks as her controller does: toward the stick, or the keys, relative to the camera, at a walk or a run.
class Strider final : public Component {
 public:
  static constexpr float kWalkSpeed = 1.5f;
  static constexpr float kRunSpeed = 6;
  static constexpr float kPhoneRunTilt = 0.55f;

  void Update() override {
    const auto& input = Use<Input>();
    Vec2 move{input.Axis(game::axis::kHorizontal), input.Axis(game::axis::kVertical)};
    bool run = input.Virtual(game::button::kRun).held;
    if (joystick && (joystick->Horizontal() != 0 || joystick->Vertical() != 0)) {
      move = {joystick->Horizontal(), joystick->Vertical()};
      run = std::abs(move.x) > kPhoneRunTilt || std::abs(move.y) > kPhoneRunTilt;
    }
    if (glm::length(move) < 1e-5f) return;
    const float yaw = YawOf({move.x, 0, move.y}) + Camera::Main(GetScene())->Owner().Yaw();
    Owner().SetRotation(Euler(0, yaw, 0));
    Require<CharacterController>().Move(Owner().Forward() * (run ? kRunSpeed : kWalkSpeed) * DeltaTime());
  }

  Ref<Joystick> joystick;
};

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

// Sends the game to another scene once she has come round the wall.
class Gate final : public Component {
 public:
  void Update() override {
    if (player->Position().z > 0) GetScene().GetEngine().Use<SceneLoader>().Load("Beyond");
  }

  Ref<Object> player;
};

Object& AddBlock(Scene& scene, std::string name, const Vec3& centre, const Vec3& size) {
  Object& block = scene.Create(std::move(name), centre);
  block.Add<BoxCollider>(size);
  return block;
}

// A walled yard with a wall across the middle, her, and the camera that follows her. The navigation mesh is
// baked at the first walk, so that a test can add to the yard first.
struct Yard {
  Object* player;
  Strider* strider;
  OrbitRig* rig;
};

Yard AddYard(Scene& scene) {
  AddBlock(scene, "Floor", {0, -0.1f, 0}, {16, 0.2f, 16});
  for (const float side : {-8.0f, 8.0f}) {
    AddBlock(scene, "Fence", {side, 1, 0}, {0.2f, 2, 16});
    AddBlock(scene, "Fence", {0, 1, side}, {16, 2, 0.2f});
  }
  AddBlock(scene, "Wall", {0, 1, 0}, {2 * kWallHalfLength, 2, 0.3f});
  scene.Create("Bench", kBench);

  Object& player = scene.Create("Roviz", kStart);
  player.SetTag(game::tag::kPlayer);
  player.Add<CharacterController>(0.23f, 1.56f, Vec3{0, 0.83f, 0});
  auto& strider = player.Add<Strider>();
  Object& chest = player.AddChild("Chest", {0, 1.2f, 0});

  Object& camera = scene.Create("Camera");
  camera.Add<Camera>();
  camera.Add<CameraBrain>();
  auto& rig = scene.Create("Rig").Add<OrbitRig>();
  rig.follow = &player;
  rig.lookAt = &chest;

  Object& canvas = content::ui::AddCanvas(scene);
  strider.joystick = &content::ui::AddTouchControls(canvas, content::ui::TouchLayout::kSchool).joystick;
  return {&player, &strider, &rig};
}

struct Walk {
  Hands hands;
  // The look axis of the camera with those hands, or none where the hands do not turn it.
  const char* look;
};

constexpr Walk kWalks[] = {
    {Hands::kKeyboardAndMouse, "Mouse X"}, {Hands::kController, "Mouse X Joystick"}, {Hands::kTouch, ""}};

const char* NameOf(Hands hands) {
  return hands == Hands::kKeyboardAndMouse ? "keyboard"
         : hands == Hands::kController     ? "controller"
                                           : "touch";
}

TEST(Walking, GoesRoundAWallAndStopsWithinReachWithEveryHand) {
  for (const Walk& walk : kWalks) {
    Yard yard{};
    Stage stage{[&](Scene& scene) { yard = AddYard(scene); }, {.hands = walk.hands}};
    yard.rig->xAxis.inputName = walk.look;

    const double started = stage.Now();
    const auto& trail = yard.player->Add<Trail>();
    stage.GoTo("Bench");
    ASSERT_TRUE(trail.crossedAt) << NameOf(walk.hands);
    EXPECT_GT(std::abs(*trail.crossedAt), kWallHalfLength) << NameOf(walk.hands) << ": round the wall";
    const Vec3 at = yard.player->Position();
    EXPECT_LE(Distance(at, kBench), kReach) << NameOf(walk.hands);
    // Round the wall's end is a little more than the 10 m straight through it, at 1.5 m/s.
    const double seconds = stage.Now() - started;
    EXPECT_GT(seconds, 10 / Strider::kWalkSpeed) << NameOf(walk.hands);
    EXPECT_LT(seconds, 16 / Strider::kWalkSpeed) << NameOf(walk.hands);
    if (*walk.look) {
      EXPECT_LT(std::abs(DeltaAngle(yard.player->Yaw(), Camera::Main(stage.GetScene())->Owner().Yaw())), 30)
          << NameOf(walk.hands) << ": the camera is behind her";
    }

    // Nothing is left held once she is there.
    stage.Wait(1);
    EXPECT_LT(Distance(yard.player->Position(), at), 0.01f) << NameOf(walk.hands);
  }
}

TEST(Walking, RunsAndFollowsWhatMoves) {
  for (const Walk& walk : kWalks) {
    Yard yard{};
    Stage stage{[&](Scene& scene) {
                  yard = AddYard(scene);
                  scene.Create("Kite", {-Pacer::kHalfWidth, 0, 6}).Add<Pacer>();
                },
                {.hands = walk.hands}};

    const double started = stage.Now();
    stage.RunTo("Kite", 1);
    // The kite has gone on for the frame in which she let go.
    EXPECT_LE(Distance(yard.player->Position(), stage.Find("Kite").Position()), 1.05f) << NameOf(walk.hands);
    EXPECT_LT(stage.Now() - started, 16 / Strider::kWalkSpeed / 2) << NameOf(walk.hands) << " runs";
  }
}

TEST(Walking, EndsWellWhenTheSceneChanges) {
  Stage stage{[](Scene& scene) { scene.Create("Gate").Add<Gate>().player = AddYard(scene).player; }};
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
    std::function<void(Scene&, Yard&)> spoil;
    const char* error;
  };
  const Case cases[] = {
      {"a bench on a pillar",
       [](Scene& scene, Yard&) {
         AddBlock(scene, "Pillar", kBench + Vec3{0, 1.5f, 0}, {1.6f, 3, 1.6f});
       },
       "no nearer to Bench"},
      {"a frozen game", [](Scene& scene, Yard&) { scene.GetEngine().Use<Time>().scale = 0; }, "stuck"},
      {"feet that don't answer", [](Scene&, Yard& yard) { yard.strider->SetEnabled(false); }, "stuck"},
  };
  for (const Case& check : cases) {
    Yard yard{};
    Stage stage{[&](Scene& scene) {
      yard = AddYard(scene);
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
