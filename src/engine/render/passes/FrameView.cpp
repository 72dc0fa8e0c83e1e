/*
 * Hands the values that passes share to a shader, and switches the blending, depth writing and
 * polygon offset that they set around their draws.
 */
#include "engine/render/passes/FrameView.h"

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"

namespace engine {

void FrameView::Share(Shader& shader) const {
  shader.Set("uViewProjection", viewProjection);
  shader.Set("uEye", viewpoint.Eye());
  shader.Set("uLit", daylight.lit);
  shader.Set("uShade", daylight.shade);
  shader.Set("uHorizon", daylight.horizon);
  // Haze is sent as its start and one over its length: 50 to 250 becomes 50 and 0.005. The two
  // distances must differ.
  shader.Set("uHaze", Vec2{daylight.hazeStart, 1 / (daylight.hazeEnd - daylight.hazeStart)});
  shader.Set("uSeconds", seconds);
  shader.Set("uSaturation", saturation);
}

void BeginBlending() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

void EndBlending() {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void SetOnSurface(bool onSurface) {
  (onSurface ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.5f, -4);
}

}  // namespace engine
