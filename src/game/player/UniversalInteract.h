#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/player/VolumePrompt.h"

namespace game {

// Anything that she uses by standing at it and holding "Interact". Switched off, it shows and does nothing.
class UniversalInteract final : public VolumePrompt {
 public:
  void Start() override;
  void Update() override { PlaceWidgets(); }
  void OnTriggerStay(Collider& other) override;

  // Adds an event that calls a method of a component, for as long as that component exists.
  template <class T>
  void Bind(T& target, void (T::*method)()) {
    EventsToDo.push_back([target = Ref<T>{target}, method] {
      if (target) (*target.*method)();
    });
  }

  // They run at every physics step while the button is held, so each guards itself against repeats.
  std::vector<std::function<void()>> EventsToDo;
  std::string _textToShow = "Interact";
  // Moves the widgets from their place a metre above the object.
  Vec3 offSet{0};
};

}  // namespace game
