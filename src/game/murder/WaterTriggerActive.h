#pragma once

#include <string>

#include "game/Game.h"
#include "game/Tags.h"

namespace game {

// The surface of the sea: a body that falls in makes one splash, and is one that the police won't find.
class WaterTriggerActive final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  std::string TagObject{tag::kDead};
  // It has to remove itself, or no later body is counted.
  Template _waterSplashTemplate;

 private:
  Ref<Object> _waterSplash;
};

}  // namespace game
