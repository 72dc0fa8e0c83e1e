#pragma once

#include "engine/render/Shader.h"
#include "engine/render/passes/FrameView.h"

namespace engine {

class GpuStore;
class ParticleSystem;

// Small soft pictures that are laid out afresh each frame: contact shadows and particles.
class SpritePass {
 public:
  explicit SpritePass(GpuStore& store);

  void DrawContactShadows(const FrameView& frame);
  void DrawParticles(const FrameView& frame);

 private:
  void AddSprite(const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color);
  void AddParticles(const FrameView& frame, const ParticleSystem& system);
  void Flush(const FrameView& frame, const TexturePtr& texture, bool additive);

  GpuStore& _store;
  Shader _shader{"sprite"};
  TexturePtr _softSpot;
  TexturePtr _dot;
  MeshData _sprites;
};

}  // namespace engine
