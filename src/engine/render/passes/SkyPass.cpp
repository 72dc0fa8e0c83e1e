/*
 * Draws a dome mesh with the frame's shared uniforms, the daylight's zenith and sun direction, and
 * a repeating cloud texture on unit 0. The shader must be in use before any uniform is set.
 */
#include "engine/render/passes/SkyPass.h"

#include <GLES3/gl3.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/passes/GpuStore.h"

namespace engine {

SkyPass::SkyPass(GpuStore& store)
    : _store(store),
      _dome(MeshBuilder{}.Sphere(Vec3{0}, 1, 32, 12).Build()),
      _clouds(Texture::FromSvgAsset("art/sky/clouds.svg", 2048, 512, TextureWrap::kRepeat)) {}

void SkyPass::Draw(const FrameView& frame) {
  _shader.Use();
  frame.Share(_shader);
  _shader.Set("uZenith", frame.daylight.zenith);
  _shader.Set("uToSun", frame.daylight.toSun);
  _store.BindTexture(0, _clouds);
  glDisable(GL_CULL_FACE);
  _store.Draw(_dome);
}

}  // namespace engine
