#pragma once

#include "support/Yard.h"

namespace support {

// Her phone in the yard, with the school's touch controls; away from school it is the city's, with no pose.
Dressing PhoneInTheYard(bool atSchool = true);

// Opens the pause by whatever the player holds, and gives the camera time to glide round.
void Pause(playtest::Driver& driver);
// The pause panel shows.
bool Paused(playtest::Driver& driver);
// Her controller is switched off.
bool Frozen(playtest::Driver& driver);

}  // namespace support
