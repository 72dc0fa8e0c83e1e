/*
 * Turns the switches of a component and its object into Awake, OnEnable and OnDisable calls, and
 * ties its sequences to the scene's scheduler. Refresh compares the wanted state with the last one
 * reported, so calling it again without a change does nothing. Start and destruction are only
 * queued here, on lists that the scene holds.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::string ClassName(const std::type_info& info) {
  const std::unique_ptr<char, decltype(&std::free)> demangled{
      abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), std::free};
  const std::string qualified = demangled ? demangled.get() : info.name();
  // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name;
  // "engine::OrbitRig" becomes "OrbitRig".
  return qualified.substr(qualified.rfind(':') + 1);
}

std::size_t typeCount = 0;

}  // namespace

ComponentType::ComponentType(const std::type_info& info, bool fixedUpdates, bool updates, bool lateUpdates,
                             bool hearsTriggers, bool posesBones)
    : name(ClassName(info)),
      index(typeCount++),
      fixedUpdates(fixedUpdates),
      updates(updates),
      lateUpdates(lateUpdates),
      hearsTriggers(hearsTriggers),
      posesBones(posesBones) {}

float Component::DeltaTime() const { return Use<Time>().Delta(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  // Before Awake only the flag is kept, and the first Refresh reads it.
  if (_awake) Refresh();
}

void Component::Destroy() {
  if (!std::exchange(_doomed, true)) _scene->_doomedComponents.emplace_back(this);
}

void Component::Refresh() {
  const auto isPresent = [this] { return _owner->IsActive() && !_dying; };
  if (isPresent() && !std::exchange(_awake, true)) Awake();

  // Asked afresh, since Awake may have deactivated the object or switched this off.
  const bool live = isPresent() && _enabled;
  if (live == _live) return;
  // Set before the callbacks, so a Refresh made from inside them compares with the new state.
  _live = live;
  if (live && !_started) _scene->_unstarted.emplace_back(this);
  live ? OnEnable() : OnDisable();
}

SequenceId Component::StartSequence(Sequence sequence) {
  if (!_owner->IsActive() || _dying) return {};
  _hasSequences = true;
  return _scene->_scheduler->Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { _scene->_scheduler->Stop(id); }

void Component::StopAllSequences() {
  // The flag spares the scheduler a call for components that never started a sequence.
  if (std::exchange(_hasSequences, false)) _scene->_scheduler->StopAll(*this);
}

}  // namespace engine
