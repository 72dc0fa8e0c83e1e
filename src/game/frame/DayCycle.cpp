#include "game/frame/DayCycle.h"

#include <array>
#include <string>

#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "game/frame/ConfigGame.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"

namespace game {
namespace {

constexpr std::string_view kPhaseTable = "Interface";

const RunState kRunState{DayCycle::CurrentTime};

// How the sun stands and what colour it shines in each phase: high and white at noon, low and amber after
// school. Angles are Euler degrees.
struct Daylight {
  std::string_view phase;
  // The bell that opens the phase, on the twenty-four-hour clock.
  int bellHour;
  Vec3 rotation;
  Color color;
  // Class has just ended, so everyone starts out from their desk.
  bool movesStudents;
};

constexpr std::array<Daylight, 3> kDay{{
    {phase::kBeforeClass, 8, {50.2f, -30, 0}, {1, 0.93f, 0.78f, 1}, false},
    {phase::kLunchTime, 12, {80.12f, -30, 0}, {1, 0.96755f, 0.89151f, 1}, true},
    {phase::kAfterSchool, 16, {140, -30, 0}, {1, 0.8f, 0.6f, 1}, true},
}};

// The index of the phase in the day, or -1 for a text that is none of them.
int IndexOf(std::string_view dayPhase) {
  for (std::size_t index = 0; index < kDay.size(); ++index) {
    if (kDay[index].phase == dayPhase) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace

int DayCycle::BellHour(std::string_view dayPhase) {
  const int index = IndexOf(dayPhase);
  return index < 0 ? -1 : kDay[static_cast<std::size_t>(index)].bellHour;
}

void DayCycle::ChangeTime(std::string_view dayPhase) {
  const int index = IndexOf(dayPhase);
  if (index >= 0) {
    const Daylight& light = kDay[static_cast<std::size_t>(index)];
    if (_sun) {
      _sun->Owner().SetRotation(Euler(light.rotation));
      _sun->color = light.color;
    }
    if (light.movesStudents) StartSequence(WaitTp());
  }
  CurrentTime = dayPhase;
  // The phase keeps its name in the rules; the player reads it in her own language.
  if (_textTime) _textTime->SetText(Use<Localization>().Get(kPhaseTable, "Phase." + std::string{dayPhase}));
}

// For development: F12 with Page Down or Page Up moves the day back or on by a phase.
void DayCycle::Update() {
  const auto& input = Use<Input>();
  if (!input.Direct(Key::kF12).held) return;
  const int index = IndexOf(CurrentTime);
  if (index < 0) return;
  int stepped = index;
  if (input.Direct(Key::kPageDown).down && stepped > 0)
    ChangeTime(kDay[static_cast<std::size_t>(--stepped)].phase);
  if (input.Direct(Key::kPageUp).down && stepped + 1 < static_cast<int>(kDay.size())) {
    ChangeTime(kDay[static_cast<std::size_t>(++stepped)].phase);
  }
}

// A frame after a class ends, everyone still at school and alive starts the next phase from their desk; after
// the afternoon class all but the senpai then go home.
Sequence DayCycle::WaitTp() {
  co_await Seconds{0};
  if (!configGame) co_return;
  for (const Ref<Object>& student : configGame->Students) {
    // Someone who has left since the last frame is no longer there to send anywhere.
    if (!student) continue;
    auto* routine = student->Get<NpcMain>();
    if (!routine || routine->_goAway || routine->IsDead()) continue;
    routine->TpToDesk();
    if (Is(phase::kAfterSchool) && !student->Get<Senpai>()) routine->_goAway = true;
  }
}

}  // namespace game
