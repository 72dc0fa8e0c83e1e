// What the police bring with them. These come and go with a tableau, so none of them is static scenery.
#pragma once

#include <vector>

#include "content/campus/Plan.h"

namespace content {

// Its roof lamps flash in turn.
void AddPatrolCar(Object& parent, const Spot& spot);
// Striped tape from post to post, with a cone at each.
void AddCordon(Object& parent, std::vector<Vec3> posts);
// A shape under a white sheet, with an evidence marker beside it.
void AddCoveredBody(Object& parent, const Spot& spot);
// A school bag that someone never came back for, with its marker.
void AddLostBag(Object& parent, const Spot& spot);

}  // namespace content
