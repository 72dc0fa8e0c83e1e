// What there is to choose from, in the order of a Character's lists. Saved games hold places in these lists,
// so new entries go at the end.
#pragma once

#include <vector>

#include "content/characters/CharacterLook.h"

namespace content::choices {

inline constexpr Outfit kGirlsUniforms[] = {Outfit::kSailor, Outfit::kBlazer, Outfit::kVest};
inline constexpr Outfit kBoysUniforms[] = {Outfit::kHighCollar, Outfit::kBoysBlazer, Outfit::kBoysVest};
// After the school uniform.
inline constexpr Outfit kShopOutfits[] = {Outfit::kHoodie, Outfit::kSpringDress, Outfit::kWinterCoat,
                                          Outfit::kFestival, Outfit::kDungarees};
// After the everyday clothes and the satchel.
inline constexpr Outfit kLockerOutfits[] = {Outfit::kRaincoat, Outfit::kJanitor,  Outfit::kTracksuit,
                                            Outfit::kCaptain,  Outfit::kMidnight, Outfit::kLocked};
inline constexpr Hat kHats[] = {Hat::kNone,    Hat::kBeret,    Hat::kStrawHat,
                                Hat::kCatEars, Hat::kWitchHat, Hat::kFlowerCrown};

// The look's own hair, then the figure's other styles.
std::vector<HairStyle> Hairs(const CharacterLook& look);
// The look's own face, then three more.
std::vector<FaceLook> Faces(const CharacterLook& look);

}  // namespace content::choices
