#pragma once

#include "support/Yard.h"

namespace support {

// Her phone in the yard, with the school's touch controls; away from school it is the city's, with no pose.
Dressing PhoneInTheYard(bool atSchool = true);

// Opens the pause by whatever the player holds, and gives the camera time to glide round.
void Pause(playtest::Driver& driver);
// The pause panel shows.
bool Paused(playtest::Driver& driver);
// Moves a slider up from where it starts: by a press on its middle, or by a controller's steps once it has
// the focus.
void NudgeSlider(playtest::Driver& driver, const std::string& slider);
// Her controller is switched off.
bool Frozen(playtest::Driver& driver);

}  // namespace support
