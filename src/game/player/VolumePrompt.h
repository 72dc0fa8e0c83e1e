#pragma once

#include <string_view>

#include "game/player/PinnedWidget.h"

namespace game {

class ObjectInCameraView;

// The base of whatever she uses by standing in its trigger volume: it shows a marker as she comes near, and a
// prompt in its place while she is inside.
//
//   void Tap::Update() { PlaceWidgets(); }
//   void Tap::OnTriggerStay(Collider& other) {
//     if (IsPlayer(other)) OfferPrompt("Drink");
//   }
class VolumePrompt : public Component {
 public:
  // Sets `pos` a metre above the object.
  void Start() override;
  void OnDisable() override;
  void OnTriggerExit(Collider& other) override;

  Template _interactTemplate;
  Template _triangleTemplate;
  // She is inside the volume.
  bool Trigger = false;

 protected:
  bool IsPlayer(const Collider& other) const;
  // For each physics step that she is inside: the prompt, lit, takes the marker's place.
  void OfferPrompt(std::string_view text);
  // For each frame: keeps the widgets over `pos`, and shows the meter on the prompt.
  void PlaceWidgets();
  void RemoveWidgets();

  Ref<Object> _player;
  Ref<ObjectInCameraView> inCamView;
  // The point of the world that the widgets stand over.
  Vec3 pos{0};
  PinnedWidget _interactObject;
  PinnedWidget _triangleObject;
};

}  // namespace game
