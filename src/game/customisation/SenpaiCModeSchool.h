#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

// In the custom mode, makes the school's senpai into the one that the player built in the editor.
class SenpaiCModeSchool final : public Component {
 public:
  void Start() override;

  // In the editor's order for this model.
  std::vector<Ref<Object>> _hairs;
  std::vector<TexturePtr> _faceTextures;
  MaterialPtr _schoolCustomModeMat;
};

}  // namespace game
