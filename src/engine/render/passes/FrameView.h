#pragma once

#include "engine/render/Daylight.h"
#include "engine/render/Quality.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Shader;

// What every pass needs to know about the frame that is being drawn.
struct FrameView {
  // Fills in the uniforms of frame.glsl, for the program in use.
  void Share(Shader& shader) const;

  Scene& scene;
  const Camera& camera;
  const Quality::Settings& quality;
  Viewpoint viewpoint;
  Mat4 viewProjection;
  Daylight daylight;
  // In pixels.
  glm::ivec2 size;
  float seconds;
  // 1 leaves colours as they are and 0 turns them grey.
  float saturation;
};

// Blends by premultiplied alpha, and tests depth without writing it.
void BeginBlending();
void EndBlending();
// Draws what follows a hair nearer than it is, so that it wins over the surface that it lies on.
void SetOnSurface(bool onSurface);

}  // namespace engine
