#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/LayerPlayback.h"
#include "engine/core/Object.h"

namespace engine {

// The animation state machine: poses its object and those below it as its controller and parameters say.
// Switched off it freezes; when its object is hidden and shown again its states start afresh.
class Animator final : public Component {
 public:
  explicit Animator(ControllerPtr controller = nullptr);

  void OnEnable() override;
  void OnDisable() override;
  // Switched back on, it takes up its states at once instead of easing out of the pose that it finds there:
  // for a cut, where the figure has been moved anyway.
  void SkipTheEase() { _resuming = false; }

  const ControllerPtr& Controller() const { return _controller; }
  // Parameters keep their values across the change.
  void SetController(ControllerPtr controller);

  // Any name is stored and can be read back, with or without a controller. Unset ones read as 0.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  // A bool that clears itself when a state takes it.
  void SetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  // Names that were set although the controller has no such parameter. Each is also logged once.
  std::vector<std::string> UnknownParameters() const;

  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const;
  // The name of the clip that a layer is playing; empty for none.
  std::string_view CurrentClip(int layer = 0) const;
  // Of the first clip that the controller lists; 0 without one.
  float FirstClipLength() const;

  // Turns the bones "Neck" and "Head" toward a world point. Set both in OnAnimatorIK: the weight, clamped to
  // 0..1, lasts for that frame only.
  void SetLookAtWeight(float weight) { _lookWeight = Clamp01(weight); }
  void SetLookAtPosition(const Vec3& point) { _lookPoint = point; }

  // Plays on by so many seconds and poses the objects. The main loop does this for every live animator.
  void Step(float seconds);

  float speed = 1;
  // Runs on the real clock, for panels that move while the game is paused.
  bool realTime = false;
  // Hiding the object also puts its parameters back to 0.
  bool forgetsWhenHidden = false;

 private:
  int Find(std::string_view name) const;
  void Bind();
  void ChooseStates();
  void Look();

  ControllerPtr _controller;
  // The controller's parameters in its order, then any others.
  std::vector<std::string> _names;
  std::vector<float> _values;
  std::vector<int> _triggers;
  std::vector<LayerPlayback> _layers;
  PoseBinding _binding;
  // For channels that the playing clips leave alone.
  Pose _rest;
  Takeover _takeover;
  Ref<Object> _neck;
  Ref<Object> _head;
  Vec3 _lookPoint{0};
  float _lookWeight = 0;
  bool _bound = false;
  bool _changed = true;
  bool _posed = false;
  bool _resuming = false;
};

}  // namespace engine
