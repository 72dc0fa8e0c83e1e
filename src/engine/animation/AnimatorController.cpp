/*
 * Turns layers of states, written with names, into tables of indices that an animator can follow
 * without looking names up. Parameters and channels are each gathered in one list for the whole
 * controller, so states and layers that use the same one share its index. The remaining functions
 * are short ways to write conditions and common controllers.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The item's place in the list, which gains it if it was not there.
template <class T>
int Intern(std::vector<T>& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  const auto index = static_cast<int>(found - list.begin());
  // Items are only added at the end, so an index handed out earlier stays right.
  if (found == list.end()) list.push_back(item);
  return index;
}

AnimatorController::Motion Resolve(const BlendPoint& point, const std::vector<std::string>& mask,
                                   std::vector<Channel>& channels) {
  // The clip is a bare pointer, kept alive by the shared one in the controller's own layers.
  AnimatorController::Motion motion{point.clip.get(), point.at, {}};
  for (const Track& track : point.clip->tracks) {
    const bool allowed =
        mask.empty() || std::find(mask.begin(), mask.end(), track.channel.path) != mask.end();
    // A masked track still gets an entry, so that slots and tracks match by index. The mask
    // compares whole paths: "Neck" does not let "Neck/Head" through.
    motion.slots.push_back(allowed ? Intern(channels, track.channel) : -1);
  }
  return motion;
}

AnimatorController::ResolvedState Resolve(const AnimatorState& state, const AnimatorLayer& layer,
                                          AnimatorController& controller) {
  AnimatorController::ResolvedState resolved;
  for (const Condition& condition : state.when) {
    resolved.conditionParameters.push_back(Intern(controller.parameters, condition.parameter));
  }
  // A single clip wins over a blend. A state with neither gets no motions, which readers must
  // allow for.
  if (state.clip) {
    resolved.motions.push_back(Resolve({0, state.clip}, layer.mask, controller.channels));
  } else if (!state.blend.empty()) {
    resolved.blendParameter = Intern(controller.parameters, state.blendBy);
    for (const BlendPoint& point : state.blend) {
      resolved.motions.push_back(Resolve(point, layer.mask, controller.channels));
    }
  }
  return resolved;
}

}  // namespace

Condition Is(std::string flag) { return Equals(std::move(flag), 1); }
Condition IsNot(std::string flag) { return Equals(std::move(flag), 0); }

// A range whose two ends are the same value, so Is and IsNot match exactly 1 and 0; a parameter at
// 2 meets neither.
Condition Equals(std::string parameter, int value) {
  return {std::move(parameter), static_cast<float>(value), static_cast<float>(value)};
}

Condition AtLeast(std::string parameter, float value) {
  return {std::move(parameter), value, std::numeric_limits<float>::infinity()};
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  const auto found = std::find(parameters.begin(), parameters.end(), name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

ControllerPtr MakeController(std::vector<AnimatorLayer> layers, std::vector<std::string> otherParameters,
                             float resumeFade) {
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = std::move(layers);
  controller->resumeFade = resumeFade;
  for (const AnimatorLayer& layer : controller->layers) {
    auto& states = controller->resolved.emplace_back();
    for (const AnimatorState& state : layer.states) states.push_back(Resolve(state, layer, *controller));
  }
  // Comes last, so these follow the parameters that states use; a name already listed is not added
  // twice.
  for (const std::string& name : otherParameters) Intern(controller->parameters, name);
  return controller;
}

ControllerPtr PlayOnShow(ClipPtr clip) { return MakeController({{.states = {{.clip = std::move(clip)}}}}); }

// Only `off` is tied to the flag. The state for `on` has no condition and would fit at any value,
// so the order of the two matters.
ControllerPtr PlayByFlag(std::string flag, ClipPtr off, ClipPtr on, float fade) {
  return MakeController({{.states = {{.clip = std::move(off), .when = {IsNot(flag)}, .fade = fade},
                                     {.clip = std::move(on), .fade = fade}}}});
}

}  // namespace engine
