// The arms and stances that many clips share.
#pragma once

#include "content/clips/Stance.h"

namespace content::arm {

// These arms are written for the right side, with +x outward, and Solve mirrors them for the left.
// The fields are the hand's place in metres, the way the elbow points, the wrist's angles in
// degrees, and the grip, from 0 for open to 1 for fingers bent 100 degrees. None sets anchored;
// SolveArm carries a hand along with the chest as far as that is below 1.
inline constexpr Arm kRelaxed{};
inline constexpr Arm kOnHip{{0.18f, 0.925f, 0.02f}, {1, 0, -0.45f}, {0, 55, -35}, 0.35f};
inline constexpr Arm kBehindBack{{0.05f, 0.85f, -0.16f}, {1, 0, -0.7f}, {0, 30, 10}, 0.5f};
inline constexpr Arm kClasped{{0.055f, 0.83f, 0.165f}, {1, -0.2f, -0.5f}, {0, 25, 10}, 0.4f};
inline constexpr Arm kOnChest{{0.06f, 1.08f, 0.15f}, {0.7f, -1, -0.1f}, {-10, 0, 25}, 0.15f};
// On both arms, an x of 0.035 puts the hands 0.07 m apart.
inline constexpr Arm kPraying{{0.035f, 1.1f, 0.19f}, {0.6f, -1, 0}, {-30, 0, -20}, 0.7f};
inline constexpr Arm kAtMouth{{0.05f, 1.22f, 0.18f}, {0.4f, -1, 0.2f}, {-10, -40, 10}, 0.3f};
inline constexpr Arm kOverFace{{0.05f, 1.28f, 0.17f}, {0.3f, -1, 0.3f}, {0, -70, 0}, 0.2f};
inline constexpr Arm kAtEar{{0.155f, 1.29f, 0.07f}, {0.3f, -1, 0.6f}, {0, 0, 0}, 0.55f};
inline constexpr Arm kOffering{{0.23f, 0.98f, 0.24f}, {0.4f, -1, -0.6f}, {0, -65, -12}, 0.12f};
inline constexpr Arm kWarding{{0.15f, 1.17f, 0.24f}, {0.5f, -1, 0}, {0, 80, -45}, 0.1f};
inline constexpr Arm kWaving{{0.31f, 1.3f, 0.14f}, {0.5f, -1, 0}, {0, 70, -10}, 0};
inline constexpr Arm kPointing{{0.13f, 1.19f, 0.45f}, {0.6f, -1, 0}, {0, 60, 0}, 0.15f};
inline constexpr Arm kClenched{{0.245f, 0.765f, -0.03f}, {0.5f, 0, -1}, {0, 30, -20}, 1};
inline constexpr Arm kCheering{{0.19f, 1.17f, 0.19f}, {0.3f, -1, 0}, {0, 10, 0}, 1};
inline constexpr Arm kRaised{{0.27f, 1.62f, 0.06f}, {1, 0, 0.3f}, {0, 40, 0}, 1};
inline constexpr Arm kHoldingPhone{{0.07f, 1.07f, 0.25f}, {0.5f, -1, -0.3f}, {0, -45, 0}, 0.5f};
// A negative x reaches across the midline. Give this to one arm and kFoldedUnder to the other:
// 0.05 m in height and 0.02 m in depth set them apart.
inline constexpr Arm kFoldedOver{{-0.08f, 1.04f, 0.155f}, {1, -0.7f, 0.5f}, {0, 10, 30}, 0.4f};
inline constexpr Arm kFoldedUnder{{-0.07f, 0.99f, 0.135f}, {1, -0.6f, 0.3f}, {0, 10, 30}, 0.4f};
inline constexpr Arm kOnLap{{0.09f, 0.88f, 0.2f}, {1, -0.2f, -0.7f}, {0, 70, -25}, 0.2f};
inline constexpr Arm kOnStomach{{0.06f, 0.95f, 0.14f}, {1, -0.4f, -0.2f}, {0, 0, 20}, 0.4f};
inline constexpr Arm kFlung{{0.42f, 1.02f, 0.12f}, {0.2f, -1, -0.6f}, {0, 30, -25}, 0};

}  // namespace content::arm

namespace content::pose {

// At ease, with her weight on one leg or the other.
inline const Stance kOnLeft = Stance{}
                                  .Hips({-0.022f, -0.009f, 0}, {0, 2, -2.5f})
                                  .Chest({0, -2, 4})
                                  .Head({0, 0, -1})
                                  .Legs({{0.065f, 0, 0}}, {{0.08f, 0, 0.035f}, 0, 12});
// The legs are kOnLeft's, so her feet stay where they are while Idle shifts her weight between the
// two.
inline const Stance kOnRight =
    kOnLeft.Hips({0.016f, -0.009f, 0.008f}, {0, -2, 2}).Chest({0, 2, -3}).Head({1, 0, 1});
inline const Stance kPrim = Stance{}.Legs({{0.055f, 0, 0}, 0, 2});
inline const Stance kPlanted = Stance{}.Hips({0, -0.012f, 0}).Legs({{0.125f, 0, 0}, 0, 12});
// One foot forward, ready to push or be pushed.
inline const Stance kBraced =
    Stance{}.Hips({0, -0.04f, 0}).Legs({{0.1f, 0, 0.14f}}, {{0.11f, 0, -0.14f}, 0, 20});

// The hips move only downward, which keeps them straight above the root, as kSeatHeight requires.
inline const Stance kSeated = Stance{}
                                  .Hips({0, -0.305f, 0}, {-4, 0, 0})
                                  .Chest({7, 0, 0})
                                  .Arms(arm::kOnLap)
                                  .Legs({{0.055f, 0, 0.34f}, 0, -2});
// Upright on her knees, and sunk back onto her heels. The knees are 0.15 m ahead of the root.
inline const Stance kKneeling = Stance{}.Hips({0, -0.39f, 0.08f}).Legs({{0.07f, 0, -0.36f}, 85, 0});
// Hips replaces the offset, so she is 0.55 m down in all, not 0.94. The legs stay kKneeling's, so
// her feet hold still as she sinks.
inline const Stance kSunk = kKneeling.Hips({0, -0.55f, -0.1f}, {6, 0, 0}).Arms(arm::kOnLap);

}  // namespace content::pose
