#include "content/characters/FarFigure.h"

#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedStandIn.h"

namespace content {
namespace {

// The body's, without the outline: a line a few millimetres wide is less than a pixel on someone this small,
// and it would cost a second batch.
MaterialPtr FarMaterial(const Material& body) {
  Material far = body;
  far.outline = 0;
  return Material::Make(std::move(far));
}

}  // namespace

void AddFarFigure(const Character& body) {
  Object& root = *body.root;
  std::vector<SkinnedMeshRenderer*> parts = root.GetAllInChildren<SkinnedMeshRenderer>();
  // On the clothes, which stand at the feet and are never hidden as a whole but for the player.
  const auto figure = [&](MaterialPtr material) -> SkinnedMeshRenderer& {
    auto& renderer = root.Child(0).Add<SkinnedMeshRenderer>(nullptr, std::move(material));
    renderer.Bind(body.bones);
    return renderer;
  };

  if (!root.Get<LodGroup>()) {
    auto& group = root.Add<LodGroup>();
    group.anchor = body.hips;
    group.SetSingleLevel(0, {parts.begin(), parts.end()});
  }
  auto& standIn = root.Add<SkinnedStandIn>();
  standIn.parts.assign(parts.begin(), parts.end());
  standIn.nearScreenHeight = kCoarseFigureScreenHeight;
  standIn.standIns = {{figure(body.bodyMaterial), kCoarseFigureTriangles, kFarFigureScreenHeight},
                      {figure(FarMaterial(*body.bodyMaterial)), kFarFigureTriangles}};
}

}  // namespace content
