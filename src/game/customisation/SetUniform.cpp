/*
 * Shows the chosen uniform at Start. A player whose OutfitId is not 0 keeps her own outfit, but
 * isBoy is tested first and overrides that.
 */
#include "game/customisation/SetUniform.h"

#include "game/customisation/CharacterCustom.h"
#include "game/customisation/ChooseUniform.h"
#include "game/customisation/Picking.h"

namespace game {

void SetUniform::Start() {
  const bool wearsOwnOutfit = isPlayer && CharacterCustom::OutfitId != 0;
  if (isBoy) {
    ShowOnly(Uniforms, ChooseUniform::BoyUniform);
  } else if (!wearsOwnOutfit) {
    ShowOnly(Uniforms, ChooseUniform::GirlUniform);
  }
}

}  // namespace game
