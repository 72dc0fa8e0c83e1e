#include "content/scenes/school/Sea.h"

#include "content/campus/Spots.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/Volumes.h"
#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "game/frame/ChapterManager.h"
#include "game/murder/WaterDiscardBody.h"
#include "game/murder/WaterTriggerActive.h"

namespace content {
namespace {

constexpr float kKeySize = 58;
constexpr float kSplashVolume = 0.9f;

// The throw button's picture in a dark round badge, hidden until she stands at the edge with a body.
Object& AddThrowKey(Object& canvas) {
  constexpr Shape kBadge{
      .fill = ui::Faded(ui::kNight, 0.78f), .radius = ui::kRound, .outline = ui::kBlush, .outlineWidth = 2};
  Object& key = ui::AddShape(ui::HudRoot(canvas), Sized(kKeySize, kKeySize), kBadge).Owner();
  key.SetName("ThrowKey");
  key.Require<Rect>().opacity = 0;
  ui::AddInputPicture(key, "A", Fill(7));
  return key;
}

}  // namespace

void AddSea(School& school) {
  Scene& scene = *school.scene;
  Object& shore = AddTriggerVolume(scene, "Shore", spots::kShore, spots::kShoreVolume);
  auto& edge = shore.Add<game::WaterDiscardBody>();
  edge._playerHead = school.player.body.head;
  edge._keyPlayerHead = AddThrowKey(*school.canvas);
  edge.chapterManager = school.chapter;

  // The pivot lies on the surface, where the splashes rise from.
  const Vec3 surface{spots::kWaterVolume.centre.x, plan::kSeaLevel, spots::kWaterVolume.centre.z};
  Object& water = AddTriggerVolume(scene, "Sea", surface, spots::kWaterVolume);
  auto& splashes = water.Add<game::WaterTriggerActive>();
  splashes._waterSplashTemplate = MakeWaterSplash;
  AddSound(water, Sfx::kSplash, kSplashVolume);
}

}  // namespace content
