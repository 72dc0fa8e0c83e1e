#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// Slides a short notice onto the screen. One that is raised where there is no panel waits for the next.
class NoticePush final : public Component {
 public:
  void Start() override;
  void Update() override;

  void Push(const std::string& message);

  static inline bool ActivePush = false;
  static inline std::string Message;

  // The animated panel. Its first child holds the label.
  Ref<Object> PushObject;

 private:
  Sequence HideAfterAnimation();
  void ShowPanel(bool shown);

  Ref<Animator> _anim;
};

}  // namespace game
