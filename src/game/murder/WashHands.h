#pragma once

#include "game/player/VolumePrompt.h"

namespace game {

// A tap where she washes the blood off, all at once, by holding "Interact" in its volume.
class WashHands final : public VolumePrompt {
 public:
  static constexpr std::string_view kLabel = "Wash your hands and weapons";

  void Start() override;
  void Update() override { PlaceWidgets(); }
  void OnTriggerStay(Collider& other) override;

  void InteractWashHands();
};

}  // namespace game
