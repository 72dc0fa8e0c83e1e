/*
 * Puts an optional full-screen step between the drawn frame and the screen. Begin works out the
 * blur, decides whether the frame needs the offscreen target and binds the right framebuffer; the
 * scene is then drawn, and End runs a shader over the stored colour and depth. End relies on what
 * Begin left in the fields, so the two must be called in pairs, in that order.
 */
#include "engine/render/passes/FinishPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/passes/GpuStore.h"

namespace engine {
namespace {

// Blur radii as shares of the screen's height: at f/1 focused at one metre, the most, and the least worth a
// pass.
constexpr float kWideOpenBlur = 0.1f;
constexpr float kMostBlur = 0.009f;
constexpr float kLeastBlur = 0.0025f;
constexpr int kDepthUnit = 2;

// Aperture 2 focused at 10 gives 0.1 / 20 = 0.005. Aperture 8 at 10 gives 0.00125, too little to
// bother with, so 0; aperture 1 at 2 gives 0.05, cut to 0.009. The floor of 1 also rules out
// dividing by zero.
float FarBlur(const DepthOfField* focus) {
  if (!focus || !focus->active) return 0;
  const float blur = kWideOpenBlur / std::max(focus->aperture * focus->focusDistance, 1.f);
  return blur < kLeastBlur ? 0 : std::min(blur, kMostBlur);
}

GLuint NewScreenTexture(GLenum format, GLint filter, const glm::ivec2& size) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // This storage is immutable, which is why Resize makes new textures instead of refilling the old
  // ones.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

}  // namespace

void FinishPass::Resize(const glm::ivec2& size) {
  if (size == _size) return;
  _size = size;
  if (!_target) {
    glGenFramebuffers(1, &_target);
    _screenQuad = MeshBuilder{}.Panel(Vec3{0}, Vec2{2}).Build();
  }
  // Deleting name 0 does nothing, so the first call needs no special case.
  glDeleteTextures(1, &_color);
  glDeleteTextures(1, &_depth);
  _color = NewScreenTexture(GL_RGBA8, GL_LINEAR, size);
  _depth = NewScreenTexture(GL_DEPTH_COMPONENT24, GL_NEAREST, size);
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void FinishPass::Begin(const FrameView& frame, const DepthOfField* focus) {
  _blur = FarBlur(focus);
  _focusDistance = focus ? focus->focusDistance : 0;
  _offscreen = _blur > 0 || frame.quality.smoothEdges;
  if (_offscreen) Resize(frame.size);
  glBindFramebuffer(GL_FRAMEBUFFER, _offscreen ? _target : 0);
  glViewport(0, 0, frame.size.x, frame.size.y);
}

void FinishPass::End(const FrameView& frame) {
  if (!_offscreen) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Neither is turned back on here, so whatever draws next must enable what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);

  // Each variant is built the first time a frame asks for it. Blur takes precedence over plain
  // edge smoothing.
  std::optional<Shader>& shader = _blur > 0 ? _focusShader : _edgeShader;
  if (!shader) shader.emplace("finish", _blur > 0 ? "#define FOCUS\n" : "");
  shader->Use();
  shader->Set("uPixel", 1.f / Vec2{_size});
  shader->Set("uDepth", kDepthUnit);
  // The blur goes over in pixels: a share of 0.005 on a screen 1080 high is 5.4.
  shader->Set("uLens", Vec4{frame.camera.nearClip, frame.camera.farClip, _focusDistance, _blur * _size.y});
  glActiveTexture(GL_TEXTURE0 + kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _color);
  _store.Draw(_screenQuad);
}

}  // namespace engine
