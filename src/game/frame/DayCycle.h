#pragma once

#include <string>
#include <string_view>

#include "game/Game.h"

namespace engine {
class Label;
class Light;
}  // namespace engine

namespace game {

class ConfigGame;

namespace phase {
inline constexpr std::string_view kBeforeClass = "Before Class";
inline constexpr std::string_view kLunchTime = "Lunch Time";
inline constexpr std::string_view kAfterSchool = "After School";
}  // namespace phase

// The phase of the day, which is the one clock that the rules read. A change turns the sun and, after each
// class, has the students set out from their desks.
class DayCycle final : public Component {
 public:
  // One of the three phases; empty until the first day begins.
  static inline std::string CurrentTime;

  static bool Is(std::string_view dayPhase) { return CurrentTime == dayPhase; }
  // The hour that the phase begins at, which every clock of the school shows then; -1 for a text that is
  // no phase.
  static int BellHour(std::string_view dayPhase);

  void Update() override;

  void ChangeTime(std::string_view dayPhase);

  Ref<Light> _sun;
  Ref<Label> _textTime;
  // Left empty where there are no students.
  Ref<ConfigGame> configGame;

 private:
  Sequence WaitTp();
};

}  // namespace game
