#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

// Makes a student of the school into the rival that the player built in the editor.
class CustomModeSchool final : public Component {
 public:
  void Start() override;

  // All three lists are in the editor's order.
  std::vector<Ref<Object>> _hairs;
  std::vector<TexturePtr> _faceTextures;
  std::vector<Ref<Object>> _customWaypoints;
  MaterialPtr _schoolCustomModeMat;
  int _hairInt = 0;
};

}  // namespace game
