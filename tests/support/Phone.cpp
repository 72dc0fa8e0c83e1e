/*
 * Sets up the phone in the yard and works its pause menu through the driver's inputs, reading the
 * outcome from the scene's own objects.
 */
#include "support/Phone.h"

#include "content/scenes/common/PauseAndPhone.h"
#include "content/sounds/Soundscape.h"
#include "game/player/PkyController.h"

namespace support {

// Seconds in which the camera has all but reached the pause viewpoint.
constexpr double kGlideSeconds = 0.8;

// The lambda keeps its own copy of atSchool, because it runs later, while the stage builds the
// scene.
Dressing PhoneInTheYard(bool atSchool) {
  return {content::ui::TouchLayout::kSchool, [atSchool](content::Walkable& walkable) {
            engine::AudioSource& music = content::AddMusic(*walkable.scene, content::Track::kSchoolMorning);
            content::AddPauseAndPhone(walkable, music, atSchool);
          }};
}

void Pause(playtest::Driver& driver) {
  driver.Tap("Escape");
  driver.Wait(kGlideSeconds);
}

bool Paused(playtest::Driver& driver) { return driver.Find("PauseMenu").IsActive(); }

void NudgeSlider(playtest::Driver& driver, const std::string& slider) {
  constexpr int kSteps = 4;
  driver.Click(slider);
  // With other hands the click alone has moved the slider; for a controller it gives the focus
  // that the steps need.
  if (driver.GetHands() != playtest::Hands::kController) return;
  for (int step = 0; step < kSteps; ++step) driver.TapPad("dpright");
}

bool Frozen(playtest::Driver& driver) { return !driver.Player().Require<game::PkyController>().IsEnabled(); }

}  // namespace support
