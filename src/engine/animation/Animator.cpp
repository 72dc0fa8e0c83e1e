/*
 * Poses an object from a controller and a set of named parameters. The setters and the enable and
 * disable calls mostly store values and raise flags, and the next Step acts on them: it binds if
 * needed, begins an ease out of the old pose, chooses states, lets the layers build a pose over
 * the rest pose and writes it. Only then come the clips' events and the turn of the head, so both
 * find this frame's pose in place.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/LookAt.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kFaintestLook = 0.002f;

// A float cannot be read from its target, so it rests at the first value that any clip gives it.
Pose FirstKeys(const AnimatorController& controller) {
  Pose pose(controller.channels.size());
  std::vector<bool> seen(pose.size());
  for (const auto& states : controller.resolved) {
    for (const auto& state : states) {
      for (const auto& motion : state.motions) {
        for (std::size_t track = 0; track < motion.slots.size(); ++track) {
          const int slot = motion.slots[track];
          // A slot of -1 is a track that the layer's mask shuts out. The first clip to reach a
          // channel decides its value and later ones are passed over.
          if (slot < 0 || seen[slot]) continue;
          pose[slot] = motion.clip->tracks[track].keys.front().value;
          seen[slot] = true;
        }
      }
    }
  }
  return pose;
}

}  // namespace

Animator::Animator(ControllerPtr controller) { SetController(std::move(controller)); }

// There is only something to ease out of if this animator left a pose. Switching the component off
// and on keeps `_posed`; hiding the object clears it, and the states then begin at once.
void Animator::OnEnable() { _resuming = _posed; }

void Animator::OnDisable() {
  // The object is still active, so only the component was switched off: everything stays as it is,
  // to go on from there.
  if (Owner().IsActive()) return;
  for (LayerPlayback& layer : _layers) layer.Restart();
  if (forgetsWhenHidden) std::fill(_values.begin(), _values.end(), 0.0f);
  // Restarted layers need a fresh choice of state even if no parameter has changed.
  _changed = true;
  _posed = false;
}

void Animator::SetController(ControllerPtr controller) {
  if (controller == _controller) return;
  const std::vector<std::string> names = std::move(_names);
  const std::vector<float> values = std::move(_values);

  _controller = std::move(controller);
  _names = _controller ? _controller->parameters : std::vector<std::string>{};
  _values.assign(_names.size(), 0);
  _triggers.clear();
  for (std::size_t index = 0; index < names.size(); ++index) {
    // The new controller may order its parameters differently, so values are carried over by name.
    // Zeros can be dropped, for a missing name reads as 0 anyway.
    if (values[index] != 0) SetFloat(names[index], values[index]);
  }
  _layers.clear();
  for (std::size_t layer = 0; _controller && layer < _controller->layers.size(); ++layer) {
    _layers.emplace_back(*_controller, layer);
  }
  // The old slots index the old controller's channels, so the next Step has to bind again before
  // it poses anything.
  _bound = false;
  _changed = true;
  _resuming = _posed;
}

int Animator::Find(std::string_view name) const {
  const auto found = std::find(_names.begin(), _names.end(), name);
  return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = Find(name);
  if (index >= 0) {
    // Setting the same value again costs no new choice of states, and a change noted earlier is
    // not lost.
    _changed |= _values[index] != value;
    _values[index] = value;
    return;
  }
  if (name.empty()) return;
  if (_controller) LogWarning("An animator has no parameter \"" + std::string{name} + "\"");
  // Unknown names go after the controller's own. They are found from then on, so the warning comes
  // once, and no condition can depend on them, so `_changed` stays as it is.
  _names.emplace_back(name);
  _values.push_back(value);
}

void Animator::SetTrigger(std::string_view name) {
  SetBool(name, true);
  if (const int index = Find(name); index >= 0) _triggers.push_back(index);
}

float Animator::GetFloat(std::string_view name) const {
  const int index = Find(name);
  return index < 0 ? 0 : _values[index];
}

bool Animator::HasParameter(std::string_view name) const {
  return _controller && _controller->ParameterIndex(name) >= 0;
}

std::vector<std::string> Animator::UnknownParameters() const {
  const auto known = static_cast<std::ptrdiff_t>(_controller ? _controller->parameters.size() : 0);
  // With 3 parameters in the controller and 5 names stored, the last 2 are the unknown ones.
  return {_names.begin() + known, _names.end()};
}

void Animator::SetLayerWeight(int layer, float weight) {
  // A negative layer becomes a huge number in the cast and is ignored like one past the end.
  if (static_cast<std::size_t>(layer) < _layers.size()) _layers[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
  return static_cast<std::size_t>(layer) < _layers.size() ? _layers[layer].weight : 0;
}

std::string_view Animator::CurrentClip(int layer) const {
  if (static_cast<std::size_t>(layer) >= _layers.size()) return {};
  const AnimationClip* clip = _layers[layer].CurrentClip(_values);
  return clip ? std::string_view{clip->name} : std::string_view{};
}

float Animator::FirstClipLength() const {
  if (!_controller) return 0;
  for (const auto& states : _controller->resolved) {
    for (const auto& state : states) {
      if (!state.motions.empty()) return state.motions.front().clip->length;
    }
  }
  return 0;
}

void Animator::Bind() {
  _binding.Bind(Owner(), _controller->channels);
  _rest = FirstKeys(*_controller);
  // Must follow FirstKeys: transforms take the values that the objects have now, and floats, which
  // cannot be read, keep their first key.
  _binding.Read(_rest);
  _takeover = {};
  _neck = Owner().FindBelow("Neck");
  _head = _neck ? _neck->FindBelow("Head") : nullptr;
  _bound = true;
}

void Animator::ChooseStates() {
  // Cleared before the loop, so that a trigger spent below raises it again for the next Step.
  const bool changed = std::exchange(_changed, false);
  for (LayerPlayback& layer : _layers) {
    if (!changed && !layer.IsPlayingOut()) continue;
    const auto* entered = layer.Choose(_values);
    if (!entered) continue;
    for (const int parameter : entered->conditionParameters) {
      // Erases every entry of the trigger, so one set twice before it was taken still fires once.
      // Its value drops to 0 at once, and layers later in this pass no longer see it.
      if (std::erase(_triggers, parameter) == 0) continue;
      _values[parameter] = 0;
      _changed = true;
    }
  }
}

void Animator::Step(float seconds) {
  if (!_controller) return;
  if (!_bound) Bind();
  // Has to come before the new pose is written, while the objects still show the old one.
  if (std::exchange(_resuming, false)) _takeover.Begin(_binding, _rest, _controller->resumeFade);
  ChooseStates();

  // Shared by all animators, which step one at a time.
  static Pose pose;
  static Mix scratch;
  std::vector<LayerPlayback::Stretch> eventful;
  pose = _rest;
  for (LayerPlayback& layer : _layers) {
    const LayerPlayback::Stretch stretch = layer.Advance(_values, seconds * speed);
    // Collected now and raised after the layers are done, since a listener may change them. A
    // layer with no weight raises no events.
    if (stretch.clip && !stretch.clip->events.empty() && layer.weight > 0) eventful.push_back(stretch);
    layer.Apply(_values, pose, scratch);
  }
  _takeover.Apply(pose, _controller->channels, seconds * speed);
  _binding.Write(pose);
  _posed = true;

  // A listener may swap the controller, which owns the clips.
  const ControllerPtr keepAlive = eventful.empty() ? nullptr : _controller;
  for (const auto& stretch : eventful) RaiseEvents(*stretch.clip, stretch.from, stretch.to, Owner());
  if (_head && _neck) Look();
}

void Animator::Look() {
  // Starts from 0 each frame, so the head is left alone unless a poser asks again in OnAnimatorIK.
  _lookWeight = 0;
  // A call may add components to her.
  const std::vector<Component*>& posers = Owner().BonePosers();
  for (std::size_t index = 0; index < posers.size(); ++index) {
    if (posers[index]->IsLive()) posers[index]->OnAnimatorIK();
  }
  if (_lookWeight > kFaintestLook) TurnHead(*_neck, *_head, _lookPoint, _lookWeight);
}

}  // namespace engine
