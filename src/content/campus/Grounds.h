// The pieces of the grounds that live in files of their own.
#pragma once

#include "content/campus/Campus.h"
#include "content/campus/Kit.h"
#include "content/campus/Signs.h"

namespace content::campus {

// The shed, the cooking club, the bicycle shelter, the shrine, the arbour, and the taps and machines
// against the walls outside.
void AddOutbuildings(Object& grounds, CampusFittings& fittings);
// The street outside the gate, the town and the hills around, seen over the fences.
void AddBeyond(Object& grounds);

}  // namespace content::campus
