// The school gives way to the finale once every student but one has died by her hand, while the senpai is
// still there to meet her: not while he is leaving, nor once he has gone.
#include "game/chapters/Finale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/chapters/KTAFinal.h"
#include "game/students/NpcMain.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using game::Finale;

enum class Senpai { kStays, kLeaving, kGone };

struct Case {
  const char* what;
  int students;
  int dead;
  Senpai senpai;
  bool finale;
};

const Case kCases[] = {
    {"the last one standing", 20, 19, Senpai::kStays, true},
    {"the fewest that count", 3, 2, Senpai::kStays, true},
    {"two still alive", 20, 18, Senpai::kStays, false},
    {"too few to count", 2, 1, Senpai::kStays, false},
    {"he is on his way out", 20, 19, Senpai::kLeaving, false},
    {"he has gone home", 20, 19, Senpai::kGone, false},
};

TEST(Finale, ComesWhenAllButOneAreDeadAndTheSenpaiIsStillThere) {
  for (const Case& check : kCases) {
    Ref<Object> black, senpai;
    support::Stage stage{[&](Scene& scene) {
      black = scene.Create("BlackScreen");
      black->SetActive(false);
      // He is counted, but his day is not played here.
      senpai = scene.Create("Senpai");
      senpai->SetActive(false);
      senpai->Add<game::NpcMain>()._goAway = check.senpai == Senpai::kLeaving;
      auto& finale = scene.Create("Finale").Add<Finale>();
      finale.BlackScreen = black;
      finale.Senpai = senpai;
    }};
    if (check.senpai == Senpai::kGone) senpai->Destroy();
    stage.Frame();
    Finale::TotalStudent = check.students;
    Finale::TotalDead = check.dead;
    stage.Wait(0.1);
    EXPECT_EQ(black->IsActive(), check.finale) << check.what;
    if (!check.finale) continue;
    const std::string school = stage.SceneName();
    stage.Wait(1.8);
    EXPECT_EQ(stage.SceneName(), school) << check.what << ": the screen stays black for two seconds";
    EXPECT_TRUE(stage.WaitForScene("KillThemAllFinal", 0.2)) << check.what;
  }
}

// The last talk plays to its end, the kiss and the card, in a finale whose scene gives it no acting to cue.
TEST(KillThemAllFinale, PlaysToItsEndWithNothingToCue) {
  playtest::Driver driver({.scene = "KillThemAllFinal"});
  driver.Frame();
  auto& finale = driver.The<game::KTAFinal>();
  finale.onLine = nullptr;
  driver.Key("W", true);
  const bool met = driver.WaitUntil([&] { return finale.CameraFinal->IsActive(); }, 20);
  driver.Key("W", false);
  ASSERT_TRUE(met) << "she never reached him";
  ASSERT_FALSE(finale.DelayEnableObjects.empty());
  const auto allShown = [&] {
    return std::ranges::all_of(finale.DelayEnableObjects,
                               [](const Ref<Object>& shown) { return shown->IsActive(); });
  };
  EXPECT_TRUE(driver.WaitUntil(allShown, 80));
  EXPECT_TRUE(finale._senpai->Require<Animator>().GetBool("Kiss"));
}

}  // namespace
