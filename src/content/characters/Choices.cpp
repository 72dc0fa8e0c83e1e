/*
 * Lists the hairs and faces open to a look, its own first.
 */
#include "content/characters/Choices.h"

namespace content::choices {

std::vector<HairStyle> Hairs(const CharacterLook& look) {
  using enum HairStyle;
  std::vector<HairStyle> styles{kPonytail, kTwinTails, kLong,  kBob,   kBraids,
                                kBuns,     kSideTail,  kWaves, kPixie, kTopKnot};
  if (look.figure == Figure::kBoy) styles = {kTidy, kSpiky, kSwept, kMop, kCrop};
  // Taken out before it goes in front, so it appears once: with kBob a girl's list runs kBob,
  // kPonytail, kTwinTails, kLong, kBraids and on, still ten.
  std::erase(styles, look.hair);
  styles.insert(styles.begin(), look.hair);
  return styles;
}

std::vector<FaceLook> Faces(const CharacterLook& look) {
  return {look.face,
          {.eyes = EyeStyle::kStarry, .iris = engine::Rgb(0x3F9BE8)},
          {.eyes = EyeStyle::kRound, .iris = engine::Rgb(0x48B068), .freckles = true},
          {.eyes = EyeStyle::kSharp, .iris = engine::Rgb(0xF0A828)}};
}

}  // namespace content::choices
