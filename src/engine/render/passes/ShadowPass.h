#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/render/passes/FrameView.h"

namespace engine {

class GpuStore;

// The sun's shadows over the ground just ahead of the camera.
class ShadowPass {
 public:
  explicit ShadowPass(GpuStore& store) : _store(store) {}

  // Does nothing while the sun or the quality settings have shadows off.
  void Draw(const FrameView& frame);
  bool IsOn() const { return _on; }
  // Fills in the shadow uniforms of the toon shader, for the program in use.
  void Share(Shader& shader) const;

 private:
  void Resize(int size);

  GpuStore& _store;
  std::optional<Shader> _shader;
  unsigned _map = 0;
  unsigned _target = 0;
  int _size = 0;
  Mat4 _sunView{1};
  // Metres of the world across one pixel of the map.
  float _texel = 0;
  bool _on = false;
};

}  // namespace engine
