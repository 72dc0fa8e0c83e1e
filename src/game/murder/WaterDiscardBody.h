#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

class ChapterManager;

// The stretch of shore from which the player throws a body into the sea, which lies toward +x. A dragged body
// is heaved over her head; a carried one is tossed from her arms.
class WaterDiscardBody final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Object> _playerHead;
  // The picture of the throw button, shown over her head. It has a Rect.
  Ref<Object> _keyPlayerHead;
  Ref<ChapterManager> chapterManager;
  // Metres out toward the sea that the body goes.
  float distance = 4;
  // She stands here with a body.
  bool onTrigger = false;

 private:
  void BeginThrow(Object& body);
  Sequence DiscardBody(Ref<Object> body);
  void StageDraggedThrow(Object& body);
  void Release(Object& body);
  void KeyHead();

  Ref<Object> _player;
  std::vector<Ref<Object>> _students;
  bool isDrag = false;
};

}  // namespace game
