#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

// How bloody the player is, and the stains that show it.
class BloodManager final : public Component {
 public:
  // 0 is clean; every weapon kill adds 1.
  static inline int _blood = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Textures are listed by level. The face has two: clean and bloody.
  std::vector<MaterialPtr> _playerMaterials;
  std::vector<TexturePtr> _playerTextures;
  MaterialPtr _facePlayerMaterial;
  std::vector<TexturePtr> _facePlayerTextures;
  MaterialPtr _hairPlayerMaterial;
  std::vector<TexturePtr> _hairPlayerTextures;
  // The level as last shown.
  int CheckBlood = 0;

 private:
  void ShowStains();
};

}  // namespace game
