/*
 * Simulates particles on the CPU. Play only raises flags; the next LateUpdate gives off the burst,
 * prewarms if asked, then advances by the frame's time. Each advance moves, ages and drops the
 * particles there are before it gives off new ones, so a newcomer first moves in the following
 * step.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.25f;

}  // namespace

void ParticleSystem::Play() {
  _emitting = true;
  _burstDue = true;
  _elapsed = 0;
}

void ParticleSystem::OnEnable() {
  _random = RandomStream{Owner().Serial()};
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  // The burst waits for the end of the frame's moves, so that it comes from where the object is seen.
  if (std::exchange(_burstDue, false)) {
    for (int count = 0; count < style.burst; ++count) Emit();
    // A longest lifetime of 1 runs four steps of 0.25, and the burst just given off ages through
    // them too.
    for (float time = 0; style.prewarm && time < style.lifetime.high; time += kPrewarmStep)
      Advance(kPrewarmStep);
  }
  Advance(DeltaTime());
  if (destroyWhenDone && !IsPlaying()) Owner().Destroy();
}

void ParticleSystem::Advance(float seconds) {
  const float kept = std::max(0.f, 1 - style.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = particle.velocity * kept + style.acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_emitting) return;
  // The fraction left over carries into the next step: a rate of 10 over 0.25 s owes 2.5, gives
  // off 2 and keeps 0.5.
  for (_owed += style.rate * seconds; _owed >= 1; --_owed) Emit();
  _elapsed += seconds;
  // With neither loop nor rate this turns false after the first step, so a mere burst stops
  // playing once its particles have died.
  _emitting = style.loop || (style.rate > 0 && _elapsed < style.duration);
}

void ParticleSystem::Emit() {
  const auto pick = [this](const ParticleStyle::Range& range) {
    return _random.Range(range.low, range.high);
  };
  const Transform& world = Owner().World();
  const Vec3 start = style.area * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
  const Quat around = Euler(0, _random.Range(0, 360), 0);
  // The square root spreads the headings evenly across the cone instead of crowding them around
  // its axis.
  const Quat stray = around * Euler(style.spread * std::sqrt(_random.Value()), 0, 0);
  const Vec3 heading = world.rotation * FromToRotation(kUp, style.direction) * stray * kUp;
  _particles.push_back({.position = world.Apply(start),
                        .velocity = heading * pick(style.speed),
                        .color = Lerp(style.color, style.otherColor, _random.Value()),
                        .size = pick(style.size),
                        .angle = style.spin > 0 ? _random.Range(0, 360) : 0,
                        .spin = _random.Range(-style.spin, style.spin),
                        .age = 0,
                        .lifetime = pick(style.lifetime)});
}

}  // namespace engine
