/*
 * When the scene starts, puts the renderers of its own object, or of each rendered object found
 * below it, into a group with a single level.
 */
#include "game/frame/SetRenderLOD.h"

#include <algorithm>

#include "engine/render/LodGroup.h"

namespace game {
namespace {

// The size that each small thing below is taken to have, in metres.
constexpr float kChildSize = 1;

}  // namespace

void SetRenderLOD::Start() {
  if (!MultiRendersInChild) return Configure(Owner());

  const std::vector<Renderable*> renderers = Owner().GetAllInChildren<Renderable>();
  RendersNumbers = static_cast<int>(renderers.size());
  std::vector<Object*> configured;
  for (const Renderable* renderer : renderers) {
    Object& holder = renderer->Owner();
    // An object with two renderers turns up twice, but its first turn already grouped both. Three
    // renderers on two objects so give two groups, while RendersNumbers is 3.
    if (std::ranges::count(configured, &holder) > 0) continue;
    configured.push_back(&holder);
    Configure(holder);
    _lod->SetSize(kChildSize);
  }
}

void SetRenderLOD::Configure(Object& object) {
  const std::vector<Renderable*> renderers = object.GetAll<Renderable>();
  _lod = &object.GetOrAdd<LodGroup>();
  _lod->SetSingleLevel(kCullHeight, renderers);
  _render.assign(renderers.begin(), renderers.end());
}

}  // namespace game
