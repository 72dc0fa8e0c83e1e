/*
 * Compares the counts of students and dead each frame, and loads the finale behind a black screen
 * when one student remains.
 */
#include "game/chapters/Finale.h"

#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "game/students/NpcMain.h"

namespace game {
namespace {

constexpr int kFewestStudents = 3;
constexpr float kBlackSeconds = 2;

const RunState kRunState{Finale::TotalStudent, Finale::TotalDead};

}  // namespace

void Finale::Update() {
  // With 5 students and 4 dead this holds; with 2 and 1 the school is too small.
  const bool oneLeft = TotalStudent >= kFewestStudents && TotalStudent == TotalDead + 1;
  if (oneLeft && !KillThemAll && !IsSenpaiLeaving()) StartSequence(LeaveForFinale());
}

// One who has already gone home is as good as leaving.
bool Finale::IsSenpaiLeaving() const { return !Senpai || Senpai->Require<NpcMain>()._goAway; }

Sequence Finale::LeaveForFinale() {
  BlackScreen->SetActive(true);
  // Set before the wait, so that later frames don't start a second departure.
  KillThemAll = true;
  co_await Seconds{kBlackSeconds};
  Use<SceneLoader>().Load("KillThemAllFinal");
}

}  // namespace game
