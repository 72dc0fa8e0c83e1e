/*
 * Adds the clothes objectives and the notice pusher to the school's managers, and builds the card
 * that the pusher shows.
 */
#include "content/scenes/school/ClothesNotice.h"

#include "content/widgets/Hud.h"
#include "engine/animation/Animator.h"
#include "game/customisation/NoticePush.h"
#include "game/customisation/ObjectiveClothes.h"

namespace content {
namespace {

// How long the notice stays: it pops in, and is read.
constexpr float kNoticeSeconds = 4;
constexpr float kPopSeconds = 0.35f;

Object& AddNoticePanel(Object& canvas) {
  constexpr Shape kCard{
      .fill = ui::Faded(ui::kNight, 0.85f), .radius = 16, .outline = ui::kMint, .outlineWidth = 2};
  Object& panel = ui::AddShape(ui::HudRoot(canvas), ui::kNoticePlace, kCard).Owner();
  panel.SetName("ClothesNotice");
  ui::AddLabel(panel, {}, Inset(62, 6, 12, 6), ui::Resized(ui::kCaption, 20));
  ui::AddImage(panel, ui::Icon("shirt"), At(anchor::kLeft, {14, 0}, Vec2{36}), ui::kMint);
  // The clip's length is the notice's four seconds, though its movement is over early: the card
  // grows from 0.4 to 1.08 of its size by 0.35 seconds, settles to 1 at 0.5, and holds still for
  // the remaining 3.5.
  AnimationClip popIn{"PopIn", kNoticeSeconds};
  popIn.Scale("", {{0, Vec3{0.4f}}, {kPopSeconds, Vec3{1.08f}}, {kPopSeconds + 0.15f, Vec3{1}}});
  panel.Add<Animator>(PlayOnShow(popIn.Share()));
  return panel;
}

}  // namespace

void AddClothesNotice(School& school) {
  school.managers->Add<game::ObjectiveClothes>();
  auto& notice = school.managers->Add<game::NoticePush>();
  notice.PushObject = AddNoticePanel(*school.canvas);
}

}  // namespace content
