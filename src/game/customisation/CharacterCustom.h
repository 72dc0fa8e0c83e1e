#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

// Keeps the outfit, hair, hat and face that the player has chosen on her model, and in her saved game.
class CharacterCustom final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Places in the four lists. Outfit 0 is the school uniform.
  static inline int OutfitId = 0;
  static inline int HairId = 0;
  static inline int HatsId = 0;
  static inline int FaceId = 0;

  MaterialPtr PlayerFaceMaterial;
  std::vector<Ref<Object>> Clothes;
  std::vector<Ref<Object>> Hairs;
  std::vector<Ref<Object>> Hats;
  std::vector<TexturePtr> Faces;
};

}  // namespace game
