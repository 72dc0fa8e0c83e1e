#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The two ways in which a bloody day is cut short: the police with their countdown, and the finale.
void AddPolice(School& school);
void AddFinale(School& school);

}  // namespace content
