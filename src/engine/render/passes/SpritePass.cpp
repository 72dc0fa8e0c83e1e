#include "engine/render/passes/SpritePass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/passes/GpuStore.h"

namespace engine {
namespace {

constexpr int kSpotPixels = 64;
constexpr Color kContactColor = Rgb(0x2C2858, 0.36f);
// Metres: clear of paths and rugs that lie a little proud of the ground.
constexpr float kContactLift = 0.03f;
// Metres from the feet over which a followed body takes its shadow away.
constexpr float kContactFadeStart = 1.2f;
constexpr float kContactFadeEnd = 2;
// Metres beyond which particles are too small to matter.
constexpr float kParticleDistance = 45;
// Seconds over which a particle swells into view.
constexpr float kAppearSeconds = 0.08f;

// White, solid within that share of its radius and clear at its rim.
TexturePtr Spot(float solidShare) {
  return Texture::FromPainter(kSpotPixels, kSpotPixels, [solidShare] {
    Pixels pixels{kSpotPixels, kSpotPixels};
    for (int y = 0; y < kSpotPixels; ++y) {
      for (int x = 0; x < kSpotPixels; ++x) {
        const float reach = glm::length((Vec2{x, y} + 0.5f) * (2.f / kSpotPixels) - 1.f);
        pixels.Set(x, y, {1, 1, 1, 1 - glm::smoothstep(solidShare, 1.f, reach)});
      }
    }
    return pixels;
  });
}

// Someone too far off to be drawn leaves no shadow walking about alone.
bool CasterShows(const Viewpoint& viewpoint, const Object& caster) {
  const auto* body = caster.GetInChildren<Renderable>();
  const LodGroup* group = body ? body->GetLodGroup() : nullptr;
  return viewpoint.Shows(caster) && (!group || viewpoint.ShowsSomeLevel(*group));
}

}  // namespace

SpritePass::SpritePass(GpuStore& store) : _store(store), _softSpot(Spot(0.45f)), _dot(Spot(0.88f)) {}

void SpritePass::AddSprite(const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color) {
  const auto first = static_cast<std::uint32_t>(_sprites.vertices.size());
  for (const Vec2 uv : {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}}) {
    _sprites.vertices.push_back(
        {.position = centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), .uv = uv, .color = color});
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _sprites.indices.push_back(first + corner);
}

void SpritePass::Flush(const FrameView& frame, const TexturePtr& texture, bool additive) {
  if (_sprites.indices.empty()) return;
  _shader.Use();
  frame.Share(_shader);
  _shader.Set("uCovers", additive ? 0.f : 1.f);
  _store.BindTexture(0, texture);
  glDisable(GL_CULL_FACE);
  BeginBlending();
  _store.DrawOnce(_sprites);
  EndBlending();
  _sprites.vertices.clear();
  _sprites.indices.clear();
}

void SpritePass::DrawContactShadows(const FrameView& frame) {
  const Frustum frustum{frame.viewProjection};
  for (const ContactShadow* shadow : frame.scene.FindAll<ContactShadow>()) {
    const Vec3 feet = shadow->Owner().Position();
    const Vec3 body = shadow->follow ? shadow->follow->Position() : feet;
    const Vec3 centre{body.x, feet.y + kContactLift, body.z};
    if (!shadow->IsEnabled() || !frustum.Touches(Box3::Around(centre, Vec3{2 * shadow->radius})) ||
        !CasterShows(frame.viewpoint, shadow->Owner())) {
      continue;
    }
    Color color = kContactColor;
    color.a *= 1 - glm::smoothstep(kContactFadeStart, kContactFadeEnd, Distance(body, feet));
    AddSprite(centre, kRight * shadow->radius, kForward * shadow->radius, color);
  }
  SetOnSurface(true);
  Flush(frame, _softSpot, false);
  SetOnSurface(false);
}

void SpritePass::AddParticles(const FrameView& frame, const ParticleSystem& system) {
  const ParticleStyle& style = system.style;
  const Quat facing = frame.camera.Owner().Rotation();
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const Vec3 offset = particle.position - frame.viewpoint.Eye();
    if (glm::length(offset) > kParticleDistance || glm::dot(offset, facing * kForward) < 0) continue;

    const float spent = particle.age / particle.lifetime;
    const float swell = Lerp(0.4f, 1.f, particle.age / kAppearSeconds);
    const float half = particle.size / 2 * swell * Lerp(1.f, style.growth, 1 - (1 - spent) * (1 - spent));
    // No two lifetimes are quite alike, which keeps the particles from swaying in step.
    const float phase = 2 * particle.age + 100 * particle.lifetime;
    const Vec3 sway = Vec3{std::sin(phase), 0, std::cos(0.7f * phase)} * style.flutter;
    Color color = particle.color;
    if (style.fade > 0) color.a *= Clamp01((1 - spent) / style.fade);
    const Quat turn = facing * AngleAxis(particle.angle, kForward);
    AddSprite(particle.position + sway, turn * kRight * half, turn * kUp * half, color);
  }
}

void SpritePass::DrawParticles(const FrameView& frame) {
  // Neighbours of one look, such as the petals of a row of trees, share a draw call.
  const ParticleStyle* pending = nullptr;
  const auto flush = [&] {
    if (pending) Flush(frame, pending->texture ? pending->texture : _dot, pending->additive);
  };
  for (const ParticleSystem* system : frame.scene.FindAll<ParticleSystem>()) {
    if (system->Particles().empty() || !frame.viewpoint.Shows(system->Owner())) continue;
    const ParticleStyle& style = system->style;
    if (pending && (pending->texture != style.texture || pending->additive != style.additive)) flush();
    pending = &style;
    AddParticles(frame, *system);
  }
  flush();
}

}  // namespace engine
