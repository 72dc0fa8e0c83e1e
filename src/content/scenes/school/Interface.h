#pragma once

#include "content/scenes/school/School.h"

namespace content {

// What she can reach and what is called out: her reach and the meter, the feed, and the game over with its
// menu. Call it before the students are added, since they are given the game over; it fills in `voice` and
// `gameOver`.
void AddInterface(School& school);

// What the interface needs of the students, once they are in place: each conversation gets the panel, the
// line it is typed on and each student's own words where they have them, and the game over its shots of the
// senpai.
void AddStudentInterface(School& school);

}  // namespace content
