#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

class DayCycle;

// The walk between home and the train, one way in the morning and the other in the evening. It puts her at
// her start, sets the hour, keeps the guide arrow turned toward where she is going, and, on the object whose
// trigger is the way into the train, takes her on to school.
class CityScript final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // Leaves by the train: to school in the morning, and back to the menu in the evening.
  void LoadScene();

  Ref<Object> _arrow;
  // Where the arrow points: the train in the morning, home in the evening.
  Ref<Object> target;
  // The share of the remaining turn that the arrow makes in a second of game time.
  float rotationSpeed = 3;
  // Point 0 is where she stands; point 1 is where she looks when she is put there.
  std::vector<Ref<Object>> Home;
  std::vector<Ref<Object>> Train;
  Ref<Object> player;
  Ref<DayCycle> dayCycle;
  Ref<Label> _textGo;

 private:
  void PlacePlayer(const Object& stand, const Object& look);
};

}  // namespace game
