#include "content/characters/FarFigure.h"

#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedStandIn.h"

namespace content {

void AddFarFigure(const Character& body) {
  Object& root = *body.root;
  std::vector<SkinnedMeshRenderer*> parts = root.GetAllInChildren<SkinnedMeshRenderer>();
  // On the clothes, which stand at the feet and are never hidden as a whole but for the player.
  auto& figure = root.Child(0).Add<SkinnedMeshRenderer>(nullptr, body.bodyMaterial);
  figure.Bind(body.bones);

  if (!root.Get<LodGroup>()) {
    auto& group = root.Add<LodGroup>();
    group.anchor = body.hips;
    group.SetSingleLevel(0, {parts.begin(), parts.end()});
  }
  auto& standIn = root.Add<SkinnedStandIn>();
  standIn.parts.assign(parts.begin(), parts.end());
  standIn.standIn = figure;
  standIn.nearScreenHeight = kFarFigureScreenHeight;
}

}  // namespace content
