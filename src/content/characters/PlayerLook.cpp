/*
 * Builds the player's character and hands its lists of parts to the game components that are to
 * use them.
 */
#include "content/characters/PlayerLook.h"

#include "content/characters/Roster.h"
#include "game/customisation/CharacterCustom.h"
#include "game/customisation/SetUniform.h"

namespace content {

Character BuildRoviz(Object& root) {
  const CharacterLook& look = roster::Roviz().look;
  const Character roviz = BuildCharacter(root, look, Wardrobe::kPlayer);

  auto& custom = root.Add<game::CharacterCustom>();
  custom.PlayerFaceMaterial = roviz.faceMaterial;
  custom.Clothes = roviz.outfits;
  custom.Hairs = roviz.hairs;
  custom.Hats = roviz.hats;
  custom.Faces = roviz.faceTextures;

  WearSchoolUniform(roviz, look);
  // WearSchoolUniform has to come first, as it adds the SetUniform that is marked here as the
  // player's.
  root.Require<game::SetUniform>().isPlayer = true;
  return roviz;
}

void WearSchoolUniform(const Character& student, const CharacterLook& look) {
  auto& uniform = student.root->Add<game::SetUniform>();
  uniform.isBoy = look.figure == Figure::kBoy;
  uniform.Uniforms = student.uniforms;
}

}  // namespace content
