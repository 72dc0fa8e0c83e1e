// The tags and layers by which the rules recognise things.
#pragma once

#include <string_view>

#include "engine/core/Layers.h"

namespace game::tag {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kStudent = "Studant";
inline constexpr std::string_view kDead = "Dead";
inline constexpr std::string_view kWeapon = "Weapon";
inline constexpr std::string_view kPromptBackground = "PromptBackground";
inline constexpr std::string_view kVoiceSource = "RovizAVaudioSource";
inline constexpr std::string_view kKillPosPlayer = "KillPosPlayer";
inline constexpr std::string_view kKillPosAfter = "KillPosAfter";
inline constexpr std::string_view kCarryPos = "CarryPos";
inline constexpr std::string_view kCarryDirection = "CarryDirection";
inline constexpr std::string_view kNeighborhood = "Neighborhood";
inline constexpr std::string_view kGrass = "Grass";
inline constexpr std::string_view kWood = "Wood";

}  // namespace game::tag

namespace game::layer {

// Walls, floors and furniture: what blocks feet, sight and the camera.
inline constexpr int kWorld = engine::kDefaultLayer;
// Unseen walls and small things, such as railings, posts and the ball, that stop feet and the camera but not
// sight.
inline constexpr int kBarrier = 1;
// Trigger volumes.
inline constexpr int kVolume = 2;
inline constexpr int kPlayer = 3;
// What targeting can pick: students' roots and hips, and weapons.
inline constexpr int kInteract = 6;
// The rest of a living character.
inline constexpr int kCharacter = 7;
// The limbs of a dead student.
inline constexpr int kBody = 8;

inline constexpr engine::LayerMask kSightMask = engine::MaskOf(kWorld);
inline constexpr engine::LayerMask kSolidMask = engine::MaskOf(kWorld, kBarrier);

}  // namespace game::layer
