// The game's effects and ambience. Asking for one is cheap: it is only synthesised when first heard.
#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace content {

enum class Sfx {
  // The interface.
  kClick,
  kFocus,
  kBack,
  kDenied,
  kPurchase,
  kUnlock,
  kNotice,
  kObjective,
  kPhone,
  kShutter,
  // School life.
  kSchoolBell,
  kDoor,
  kLocker,
  kCloth,
  kPickUp,
  kDrop,
  kBallBounce,
  kWash,
  kLaugh,
  kTrainChime,
  // Crime and its consequences.
  kStab,
  kKill,
  kChainsaw,
  kBodyFall,
  kSplash,
  kShelfCrash,
  kHeartbeat,
  kSiren,
  kSting,
  // Killer Rush.
  kSwing,
  kPanHit,
  kPoof,
  kWhistle,
};

// Beds of sound that loop without a seam.
enum class Ambience { kSea, kBirds, kCity, kWind, kNight };

enum class Ground { kHard, kGrass, kWood };

AudioClipPtr Sound(Sfx effect);
AudioClipPtr Sound(Ambience ambience);
// Six different steps on that ground.
std::vector<AudioClipPtr> Footsteps(Ground ground);
// Boings, bonks and slide whistles, for a knock-out.
std::vector<AudioClipPtr> ComicSounds();

}  // namespace content
