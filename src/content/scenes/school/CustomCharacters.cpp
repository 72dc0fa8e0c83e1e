/*
 * Gives the custom rival and the two senpais the components that restyle them, passing along the
 * hairs, face textures and face material of each one's own body. Characters that are absent are
 * skipped.
 */
#include "content/scenes/school/CustomCharacters.h"

#include <string>

#include "content/campus/Spots.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/customisation/CustomModeSchool.h"
#include "game/customisation/FacialExpressionCustomRival.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/customisation/SenpaiCModeSchool.h"

namespace content {
namespace {

// The stops that the editor's route lists, in its order.
std::vector<Ref<Object>> AddCustomStops(Scene& scene) {
  Object& stops = scene.Create("Custom Stops");
  std::vector<Ref<Object>> points;
  // The index in this list is how a stop is told apart, so its order has to follow kCustomStops.
  for (const spots::NamedStop& stop : spots::kCustomStops) {
    points.push_back(stops.AddChild(std::string{stop.name}, stop.position));
  }
  return points;
}

void MakeCustomSenpai(const Student& senpai) {
  if (!senpai.root) return;
  auto& custom = senpai.root->Add<game::SenpaiCModeSchool>();
  custom._hairs = senpai.body.hairs;
  custom._faceTextures = senpai.body.faceTextures;
  custom._schoolCustomModeMat = senpai.body.faceMaterial;
}

}  // namespace

void AddCustomCharacters(School& school) {
  if (Object* rival = school.customRival.root) {
    const Character& body = school.customRival.body;
    auto& custom = rival->Add<game::CustomModeSchool>();
    custom._hairs = body.hairs;
    custom._faceTextures = body.faceTextures;
    custom._schoolCustomModeMat = body.faceMaterial;
    custom._customWaypoints = AddCustomStops(*school.scene);
    auto& mood = rival->Add<game::FacialExpressionCustomRival>();
    mood.onlyRead = true;
    mood.rivalRender = body.face;
  }

  MakeCustomSenpai(school.senpai);
  MakeCustomSenpai(school.femaleSenpai);
  // Choosing between the models needs both of them. With one senpai missing, the other still keeps
  // the custom parts given just above, but no FemaleSenpai is added.
  if (!school.senpai.root || !school.femaleSenpai.root) return;
  auto& model = school.managers->Add<game::FemaleSenpai>();
  model.onlyRead = true;
  model.defaultSenpai = *school.senpai.root;
  model.girlSenpai = *school.femaleSenpai.root;
}

}  // namespace content
