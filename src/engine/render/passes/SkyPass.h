#pragma once

#include "engine/render/Shader.h"
#include "engine/render/passes/FrameView.h"

namespace engine {

class GpuStore;

// Fills whatever the scenery leaves open with a gradient, the sun and drifting clouds.
class SkyPass {
 public:
  explicit SkyPass(GpuStore& store);

  void Draw(const FrameView& frame);

 private:
  GpuStore& _store;
  Shader _shader{"sky"};
  MeshPtr _dome;
  TexturePtr _clouds;
};

}  // namespace engine
