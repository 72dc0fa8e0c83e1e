#pragma once

#include "content/scenes/school/School.h"

namespace content {

// The blood that a kill leaves on her, the prints that she leaves after stepping in a pool, and the taps
// where she washes. Call it once the students are in place: the pools that their bodies leave when dragged
// are made here.
void AddBlood(School& school);

// The pieces of it, for places of their own.
void AddBloodOnPlayer(Walkable& walkable);
// A tap to wash at, where she stands at `spot` facing it.
Object& AddWashStation(Walkable& walkable, const Spot& spot);
// A fresh pool that gets on the shoes of whoever walks through it: `Template{MakeSteppedInPool}`.
Object& MakeSteppedInPool(Scene& scene);

}  // namespace content
