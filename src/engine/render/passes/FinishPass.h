#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/render/passes/FrameView.h"

namespace engine {

class GpuStore;
struct DepthOfField;

// Smooths edges and blurs what is out of focus. When a frame needs neither, it is drawn straight to the
// screen.
class FinishPass {
 public:
  explicit FinishPass(GpuStore& store) : _store(store) {}

  // Binds what the frame is to be drawn into. `focus` may be null.
  void Begin(const FrameView& frame, const DepthOfField* focus);
  // Brings the frame to the screen, and leaves that bound.
  void End(const FrameView& frame);

 private:
  void Resize(const glm::ivec2& size);

  GpuStore& _store;
  std::optional<Shader> _edgeShader;
  std::optional<Shader> _focusShader;
  MeshPtr _screenQuad;
  unsigned _target = 0;
  unsigned _color = 0;
  unsigned _depth = 0;
  glm::ivec2 _size{0};
  float _focusDistance = 0;
  // The blur of the far distance, as a share of the screen's height.
  float _blur = 0;
  bool _offscreen = false;
};

}  // namespace engine
