#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"

namespace engine {

struct ParticleStyle {
  struct Range {
    float low;
    float high;
  };

  // Null draws round dots.
  TexturePtr texture;
  // Each particle takes a colour between the two.
  Color color = kWhite;
  Color otherColor = kWhite;
  bool additive = false;

  // Particles given off at once on playing, and each second for `duration` seconds or for good.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  // Starts out as if it had long been playing.
  bool prewarm = false;

  // In the object's space: the box they start in, the way they fly, and how many degrees they stray from it.
  Vec3 area{0};
  Vec3 direction = kUp;
  float spread = 20;
  Range speed{1, 1};
  Range lifetime{1, 1};
  // Width in metres, and the factor that it reaches by the end.
  Range size{0.1f, 0.1f};
  float growth = 1;
  // Degrees a second at most; with none they stay upright.
  float spin = 0;
  // In world space, metres a second squared.
  Vec3 acceleration{0};
  // The share of its speed that a particle loses each second.
  float drag = 0;
  // Metres that it sways from side to side, as petals do.
  float flutter = 0;
  // The share of its life over which it fades out.
  float fade = 0.3f;
};

// Small pictures that face the camera and fly freely in the world. They are only ever seen, never felt.
class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float age;
    float lifetime;
  };

  explicit ParticleSystem(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

  // Starts over; particles that are in the air fly on.
  void Play();
  // Gives off no more.
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  const std::vector<Particle>& Particles() const { return _particles; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  ParticleStyle style;
  // Plays whenever its object is activated.
  bool playOnAwake = true;
  // Removes its object once the last particle is gone.
  bool destroyWhenDone = false;

 private:
  void Advance(float seconds);
  void Emit();

  std::vector<Particle> _particles;
  RandomStream _random{0};
  float _elapsed = 0;
  float _owed = 0;
  bool _emitting = false;
  bool _burstDue = false;
};

}  // namespace engine
