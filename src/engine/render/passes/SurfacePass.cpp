/*
 * Draws a near-to-far list of items in two passes: solid surfaces front to back with the outlines
 * after them, then see-through surfaces back to front. UseShader picks or compiles the variant
 * that a material needs, and gives it the per-frame values whenever the shader in use changes.
 * DrawSurface and DrawOutline add what differs per item, and both end in Submit, which sets the
 * winding and draws. Each pass starts by clearing _inUse.
 */
#include "engine/render/passes/SurfacePass.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/render/GroundShade.h"
#include "engine/render/passes/GpuStore.h"
#include "engine/render/passes/ShadowPass.h"

namespace engine {
namespace {

using Blend = Material::Blend;
using Lighting = Material::Lighting;

// People are lit partly from the camera, so that a face is never lost against the sun.
constexpr float kPortraitLight = 1.4f;
// How squarely a surface must face the light to be lit. People keep a broad band of shade for their shape.
constexpr float kSceneryThreshold = 0.06f;
constexpr float kPortraitThreshold = 0.3f;
constexpr int kGroundShadeUnit = 3;
constexpr int kRippleTextureSize = 128;

bool IsSeeThrough(const Material& material) {
  return material.blend == Blend::kTransparent || material.blend == Blend::kAdditive;
}

const TexturePtr& Ripples() {
  static const TexturePtr ripples = Texture::FromSvgAsset("art/sky/ripples.svg", kRippleTextureSize,
                                                          kRippleTextureSize, TextureWrap::kRepeat);
  return ripples;
}

Vec4 KeyLightFor(const FrameView& frame, const DrawItem& item) {
  if (!item.skinned && item.material->outline == 0) return {frame.daylight.key, kSceneryThreshold};
  const Vec3 towardCamera = -frame.camera.Owner().Forward();
  // For a unit key pointing straight away from the camera, the sum is 1.4 - 1 = 0.4 toward the
  // camera, so the visible side is still lit.
  return {glm::normalize(frame.daylight.key + towardCamera * kPortraitLight), kPortraitThreshold};
}

}  // namespace

void SurfacePass::DrawSolid(const FrameView& frame, std::span<const DrawItem> items) {
  // Another program may have been bound since the last pass, so the first UseShader must bind and
  // share anew.
  _inUse = nullptr;
  for (const DrawItem& item : items) {
    if (!IsSeeThrough(*item.material)) DrawSurface(frame, item);
  }
  SetOnSurface(false);

  // A double-sided surface may have left culling off. With front faces culled, only the far side
  // of the mesh is drawn, as a rim around the surface already there.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  for (const DrawItem& item : items) {
    if (item.material->outline > 0 && item.distance < frame.quality.outlineDistance) DrawOutline(frame, item);
  }
  glCullFace(GL_BACK);
}

void SurfacePass::DrawSeeThrough(const FrameView& frame, std::span<const DrawItem> items) {
  _inUse = nullptr;
  BeginBlending();
  // Whatever lies on a solid surface is behind all else that can be seen through.
  for (const bool onSurface : {true, false}) {
    // Blending needs whatever lies behind to be in the picture already, so the near-to-far list is
    // walked backwards.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (IsSeeThrough(*item->material) && item->material->onSurface == onSurface) DrawSurface(frame, *item);
    }
  }
  SetOnSurface(false);
  EndBlending();
}

Shader& SurfacePass::UseShader(const FrameView& frame, std::string_view name, const std::string& defines) {
  // Name and defines together form the key, so each variant is compiled once. Map nodes do not
  // move, which keeps _inUse valid as variants are added.
  Shader& shader = _shaders.try_emplace(std::string{name} + defines, name, defines).first->second;
  if (&shader != _inUse) {
    _inUse = &shader;
    shader.Use();
    frame.Share(shader);
    _shadows.Share(shader);
  }
  return shader;
}

std::string SurfacePass::DefinesFor(const DrawItem& item) const {
  const Material& material = *item.material;
  return SurfaceDefines({.ground = item.shade != nullptr,
                         .textured = material.mainTexture != nullptr,
                         .mapping = material.mapping,
                         .cutout = material.blend == Blend::kCutout,
                         .blended = IsSeeThrough(material),
                         .shadowed = _shadows.IsOn() && material.lighting == Lighting::kToon});
}

void SurfacePass::DrawSurface(const FrameView& frame, const DrawItem& item) {
  const Material& material = *item.material;
  const bool isWater = material.lighting == Lighting::kWater;
  Shader& shader = isWater ? UseShader(frame, "water", "") : UseShader(frame, "toon", DefinesFor(item));
  if (const TexturePtr& texture = isWater ? Ripples() : material.mainTexture) _store.BindTexture(0, texture);

  if (item.shade) {
    _store.BindTexture(kGroundShadeUnit, item.shade->picture);
    shader.Set("uGroundShade", kGroundShadeUnit);
    shader.Set("uGroundArea", Vec4{item.shade->corner, 1.f / item.shade->size});
  }

  shader.Set("uKey", KeyLightFor(frame, item));
  // The inverse transpose keeps normals at right angles to their surface when the model is scaled
  // unevenly.
  shader.Set("uNormalMatrix", glm::transpose(glm::inverse(item.model)));
  shader.Set("uSurface", Vec4{material.shade, material.lighting == Lighting::kUnlit,
                              1 / material.projectionSize, material.blend != Blend::kAdditive});
  (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
  SetOnSurface(material.onSurface);
  Submit(shader, item);
}

void SurfacePass::DrawOutline(const FrameView& frame, const DrawItem& item) {
  Shader& shader = UseShader(frame, "outline", "");
  // Metres covered by one pixel at a distance of one metre: 90 degrees over 1000 rows gives 2 * 1
  // / 1000 = 0.002.
  const float pixelAtOneMetre = 2 * std::tan(glm::radians(frame.camera.fieldOfView) / 2) / frame.size.y;
  shader.Set("uWidth", Vec2{item.material->outline, pixelAtOneMetre});
  Submit(shader, item);
}

void SurfacePass::Submit(Shader& shader, const DrawItem& item) {
  shader.Set("uModel", item.model);
  shader.Set("uTint", item.material->tint * item.tint);
  shader.Set("uOpacity", item.opacity);
  // Front faces wind clockwise. A mirroring matrix has a negative determinant and reverses that,
  // so without the swap the wrong side would be culled.
  glFrontFace(glm::determinant(item.model) < 0 ? GL_CCW : GL_CW);
  _store.Draw(item);
}

}  // namespace engine
