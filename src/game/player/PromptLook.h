#pragma once

#include <optional>
#include <string>

#include "game/player/PinnedWidget.h"

namespace game {

class ObjectInCameraView;

// The marker and the prompt over a weapon, a student or a body. The marker shows from afar and gives way to
// the prompt, which stays dim until she is targeting it.
class PromptLook final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override { _promptObject.SetLit(false); }
  void LateUpdate() override;
  void OnDisable() override { RemoveWidgets(); }

  void LightPrompt() { _promptObject.SetLit(true); }

  Template _promptTemplate;
  Template _triangleTemplate;
  PinnedWidget _promptObject;
  PinnedWidget _triangleObject;
  // A weapon's label.
  std::string _textToShow = "null";
  // Set on weapons and on bones.
  bool notStudant = false;

 private:
  // What she could do with the object now.
  struct Offer {
    // Her distance is measured to this point, and the widgets stand that far above it.
    Vec3 point;
    float height;
    // An entry of the table of prompts, where "{}" stands for the name; or, not `worded`, the words
    // themselves, as a weapon's label already is.
    std::string_view words;
    std::string_view name;
    // Empty keeps the template's own.
    std::string_view button;
    bool worded = true;
  };

  std::optional<Offer> CurrentOffer() const;
  std::optional<Offer> StudentOffer() const;
  bool InSight(const Offer& offer) const;
  void RemoveWidgets();

  Ref<Object> _player;
  // The top of a student's skeleton, whose first child is the hips.
  Ref<Object> pelvis;
  Ref<ObjectInCameraView> _objectInCameraView;
};

}  // namespace game
