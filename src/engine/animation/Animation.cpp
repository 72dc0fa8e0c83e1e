/*
 * Steps a scene's live animators and then its live clip players by the time of the frame. An
 * animator may ask for the real clock instead, while clip players go by the game's time.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// By index, for an event may spawn something that is animated too.
template <class T, class Step>
void ForEachLive(Scene& scene, Step step) {
  // The list is fetched anew on each pass, so no reference to it is held while a step may add to
  // it.
  for (std::size_t index = 0; index < scene.AllOf(TypeOf<T>()).size(); ++index) {
    auto& component = static_cast<T&>(*scene.AllOf(TypeOf<T>())[index]);
    if (component.IsLive()) step(component);
  }
}

}  // namespace

void Animate(Scene& scene) {
  const Time& time = scene.Use<Time>();
  ForEachLive<Animator>(
      scene, [&](Animator& animator) { animator.Step(animator.realTime ? time.RealDelta() : time.Delta()); });
  ForEachLive<ClipPlayer>(scene, [&](ClipPlayer& player) { player.Step(time.Delta()); });
}

}  // namespace engine
