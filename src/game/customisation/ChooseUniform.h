#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

// The uniform screen: the player picks what all the girls and all the boys of the school wear.
class ChooseUniform final : public Component {
 public:
  void Start() override;

  void ChangeGirlUniform(bool next);
  void ChangeBoyUniform(bool next);
  // Sets off on the morning's walk to the train.
  void NextScene();

  static inline int GirlUniform = 0;
  static inline int BoyUniform = 0;

  // The previews, one for each uniform.
  std::vector<Ref<Object>> GirlUniforms;
  std::vector<Ref<Object>> BoyUniforms;
};

}  // namespace game
