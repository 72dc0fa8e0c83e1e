// The distances at which the clips were made to meet. Scenes that place people by them get bodies that touch.
#pragma once

#include "content/Content.h"

namespace content::staging {

// In Roviz's space: where a victim stands (both "KillPosPlayer" and her child 7), and "KillPosAfter".
inline constexpr Vec3 kVictimSpot{0, 0, 0.6f};
inline constexpr Vec3 kAfterKillSpot{0, 0, 1.1f};
// From behind, the victim stands this far ahead of her, facing the same way.
inline constexpr float kStealthGap = 0.5f;

// "CarryPos" and "CarryDirection" are children of an unturned anchor at this place in Roviz's space, which
// keeps a carried body's root on the ground. These are their local positions while she is not running.
inline constexpr Vec3 kCarryAnchor{-0.139f, 0.614f, -0.3f};
inline constexpr Vec3 kCarryPos{0.139f, -0.614f, 0.62f};
inline constexpr Vec3 kCarryDirection{1.451f, -0.7f, -0.234f};

// A sitter's hips are straight above her root, on a seat this high.
inline constexpr float kSeatHeight = 0.43f;
// Between the roots of two who face each other for "Kiss".
inline constexpr float kKissGap = 0.5f;

// Where the right hand holds a handle, in that bone's space: across the base of the fingers, just off the
// palm, where the closed fingers wrap round it. The clips aim the blade or the pan along +z.
inline constexpr Vec3 kGrip{-0.008f, -0.077f, 0};

}  // namespace content::staging
