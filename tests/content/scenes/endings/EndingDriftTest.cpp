// What the endings move a little every frame, the music's pitch and Roviz's glide and turn, comes to rest on
// its mark and never passes it: at ten frames a second, and with game time sped up so far that one frame
// is longer than the whole of the move.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/chapters/EndingDialogue.h"
#include "game/frame/ConfigGame.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using game::EndingDialogue;

constexpr int kSlowFrames = 10;
// Game seconds watched, all within the opening, before the story itself moves anyone; and how close to its
// mark a value counts as resting on it.
constexpr float kWatchSeconds = 4;
constexpr float kOnTheMark = 1e-3f;

// How far a drift still has to go: zero on its mark, and negative once it has gone past.
using Remaining = std::function<float(EndingDialogue&)>;

struct Drift {
  const char* what;
  const char* scene;
  bool EndingDialogue::*flag;
  // Read once, as the drift begins, so that "past the mark" keeps the side it started from.
  std::function<Remaining(EndingDialogue&)> from;
};

Remaining PitchTo(float mark, EndingDialogue& ending) {
  const float side = ending.BackgroundMusic->pitch > mark ? 1.f : -1.f;
  return [=](EndingDialogue& now) { return side * (now.BackgroundMusic->pitch - mark); };
}

// Along the line from where he stood to the mark.
Remaining GlideTo(Ref<Object> EndingDialogue::*mark, EndingDialogue& ending) {
  const Vec3 target = (ending.*mark)->Position();
  const Vec3 way = Normalized(target - ending.Roviz->Position());
  return [=](EndingDialogue& now) { return glm::dot(target - now.Roviz->Position(), way); };
}

// Degrees to turn to face the back of the room; a turn that overshoots grows this again.
Remaining TurnToTheBack(EndingDialogue&) {
  return [](EndingDialogue& now) {
    return AngleBetween(now.Roviz->LocalRotation() * kForward, Euler(0, 180, 0) * kForward);
  };
}

const Drift kDrifts[] = {
    {"the music turning strange", "SakuraEnding", &EndingDialogue::bizarre,
     [](EndingDialogue& ending) { return PitchTo(0.6f, ending); }},
    {"the music darkening", "DavEnding", &EndingDialogue::musicChangeDav,
     [](EndingDialogue& ending) { return PitchTo(0.6f, ending); }},
    {"the music slowing", "ArisuEnding", &EndingDialogue::slowMusic,
     [](EndingDialogue& ending) { return PitchTo(0.5f, ending); }},
    {"Roviz going to Dav", "DavEnding", &EndingDialogue::RovizMoveTo,
     [](EndingDialogue& ending) { return GlideTo(&EndingDialogue::RovizWalkTarget, ending); }},
    {"Roviz going to Arisu", "ArisuEnding", &EndingDialogue::isWalkToArisu,
     [](EndingDialogue& ending) { return GlideTo(&EndingDialogue::walkToArisu, ending); }},
    {"Roviz turning away", "ArisuEnding", &EndingDialogue::arisuTurn, TurnToTheBack},
};

class EndingDrift : public testing::TestWithParam<float> {
 protected:
  ~EndingDrift() override { game::ConfigGame::GlobalTimeScale = 1; }

  void SpeedUp(playtest::Driver& driver) {
    game::ConfigGame::GlobalTimeScale = GetParam();
    driver.GetEngine().Use<Time>().scale = GetParam();
  }
};

TEST_P(EndingDrift, ComesToRestOnItsMarkWithoutPassingIt) {
  for (const Drift& drift : kDrifts) {
    playtest::Driver driver({.scene = drift.scene, .fps = kSlowFrames});
    auto& ending = driver.The<EndingDialogue>();
    const Remaining remaining = drift.from(ending);
    const float start = remaining(ending);
    ASSERT_GT(start, 0.05f) << drift.what << ": it starts on its mark, so there is nothing to see";
    SpeedUp(driver);
    ending.*drift.flag = true;
    float last = start;
    const int frames = static_cast<int>(kWatchSeconds * kSlowFrames / GetParam());
    for (int frame = 0; frame < frames; ++frame) {
      driver.Frame();
      const float now = remaining(ending);
      EXPECT_GE(now, -kOnTheMark) << drift.what << ": past the mark";
      EXPECT_LE(now, last + kOnTheMark) << drift.what << ": away from the mark";
      last = now;
    }
    EXPECT_LT(last, start) << drift.what << ": it never moved";
    // Sped up, a single frame is more than the move needs: it must end exactly on the mark.
    if (GetParam() > 1) {
      EXPECT_NEAR(last, 0, kOnTheMark) << drift.what;
    }
  }
}

// At its own pace, and with each frame of game time long enough to carry every move past its end.
INSTANTIATE_TEST_SUITE_P(GameSpeeds, EndingDrift, testing::Values(1.f, 20.f),
                         [](const auto& info) { return info.param > 1 ? "SpedUp" : "RealTime"; });

}  // namespace
