// What a person looks like, as plain data.
#pragma once

#include "engine/core/Math.h"
#include "game/FaceShape.h"

namespace content {

enum class Figure { kGirl, kBoy };

enum class HairStyle {
  kPonytail,
  kTwinTails,
  kLong,
  kBob,
  kBraids,
  kBuns,
  kSideTail,
  kWaves,
  kPixie,
  kTopKnot,
  kTidy,
  kSpiky,
  kSwept,
  kMop,
  kCrop,
};

// Each outfit is a whole clothed figure from the neck down.
enum class Outfit {
  // The three uniforms of the character's figure, to be chosen among by the uniform screen.
  kSchoolUniform,
  kSailor,
  kBlazer,
  kVest,
  kHighCollar,
  kBoysBlazer,
  kBoysVest,
  kBlackSailor,
  kGymKit,
  // The shop's.
  kHoodie,
  kSpringDress,
  kWinterCoat,
  kFestival,
  kDungarees,
  // The locker's, and the grey stand-in for one that is not yet earned.
  kRaincoat,
  kJanitor,
  kTracksuit,
  kCaptain,
  kMidnight,
  kLocked,
  // Grown-ups'.
  kPolice,
  kSuit,
  kCardigan,
  kShopApron,
};

enum class Hat { kNone, kBeret, kStrawHat, kCatEars, kWitchHat, kFlowerCrown, kPoliceCap };

enum class EyeStyle { kRound, kSharp, kSleepy, kStarry, kCalm };

struct FaceLook {
  EyeStyle eyes = EyeStyle::kRound;
  engine::Color iris = engine::Rgb(0x8A5A44);
  bool freckles = false;
  bool glasses = false;
};

struct CharacterLook {
  Figure figure = Figure::kGirl;
  engine::Color skin = engine::Rgb(0xFFE6D5);
  HairStyle hair = HairStyle::kBob;
  engine::Color hairColor = engine::Rgb(0x6B4A3F);
  // Ribbons, hair ties and clips.
  engine::Color accent = engine::Rgb(0xE8558A);
  FaceLook face;
  Outfit outfit = Outfit::kSchoolUniform;
  Hat hat = Hat::kNone;
};

using game::FaceShape;
using enum game::FaceShape;

}  // namespace content
