/*
 * Draws the scene's depth as seen from the sun into a square map, and passes that map on to the
 * shaders that receive shadows. Draw settles whether shadows are on, fits the map to the quality
 * settings, aims the sun's view and draws the casters. Share then hands out the same matrix and
 * texel size, so Draw must come first in a frame. Draw leaves its own framebuffer and viewport
 * set, so the next pass must bind its own.
 */
#include "engine/render/passes/ShadowPass.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/passes/GpuStore.h"

namespace engine {
namespace {

constexpr int kTextureUnit = 1;
// Metres toward the sun, and away from it, within which things cast shadows.
constexpr float kCasterReach = 45;
// As shares of the shadow distance: how far ahead of the camera the map is centred, and its half width.
constexpr float kCentreAhead = 0.4f;
constexpr float kHalfWidth = 0.65f;

}  // namespace

// Call this with the shadow unit active, as it binds the map there.
void ShadowPass::Resize(int size) {
  if (size == _size) return;
  _size = size;
  if (!_target) {
    glGenFramebuffers(1, &_target);
    glGenTextures(1, &_map);
    _shader.emplace("depth");
  }
  glBindTexture(GL_TEXTURE_2D, _map);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  // Sampling now returns the result of a depth comparison instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _map, 0);
}

void ShadowPass::Draw(const FrameView& frame) {
  const Light* sun = frame.daylight.sun;
  const Quality::Shadows allowed = frame.scene.Use<Quality>().shadows;
  _on = sun && sun->shadows != Light::Shadows::kNone && allowed != Quality::Shadows::kDisabled;
  if (!_on) return;

  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  Resize(frame.quality.shadowMapSize);
  glBindTexture(GL_TEXTURE_2D, _map);
  // Both the light and the quality settings must allow soft shadows. Linear filtering then blends
  // neighbouring comparison results, which softens the edges.
  const bool soft = sun->shadows == Light::Shadows::kSoft && allowed == Quality::Shadows::kAll;
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, soft ? GL_LINEAR : GL_NEAREST);
  }
  glActiveTexture(GL_TEXTURE0);

  // The map moves in whole pixels, or every shadow's edge would crawl as the camera does.
  const float half = frame.quality.shadowDistance * kHalfWidth;
  // A shadow distance of 40 gives a half width of 26, so a map of 1024 pixels has texels of 52 /
  // 1024, about 0.05 metres.
  _texel = 2 * half / _size;
  const Quat toSunSpace = glm::conjugate(sun->Owner().Rotation());
  const Vec3 ahead = frame.camera.Owner().Forward() * frame.quality.shadowDistance * kCentreAhead;
  // Rounding happens in the sun's space because the map's pixel grid runs along those axes.
  const Vec3 centre = glm::round(toSunSpace * (frame.viewpoint.Eye() + ahead) / _texel) * _texel;
  _sunView = glm::orthoLH_NO(-half, half, -half, half, -kCasterReach, kCasterReach) *
             Transform{-centre, toSunSpace}.Matrix();

  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glViewport(0, 0, _size, _size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  _shader->Use();
  for (const DrawItem& item :
       frame.viewpoint.Gather(frame.scene, Frustum{_sunView}, Viewpoint::Purpose::kShadows)) {
    // Set per item, since each brings its own model matrix.
    _shader->Set("uToMap", _sunView * item.model);
    _store.Draw(item);
  }
}

void ShadowPass::Share(Shader& shader) const {
  if (!_on) return;
  shader.Set("uShadowMap", kTextureUnit);
  shader.Set("uSunView", _sunView);
  shader.Set("uShadowTexel", _texel);
}

}  // namespace engine
