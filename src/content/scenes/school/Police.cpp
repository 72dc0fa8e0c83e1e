#include "content/scenes/school/Police.h"

#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "engine/animation/Animator.h"
#include "game/chapters/Finale.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/frame/GameOver.h"
#include "game/frame/PlayerDesk.h"
#include "game/murder/Countdown.h"
#include "game/murder/PoliceSchool.h"

namespace content {
namespace {

// Time enough to sink one body and wash, if she hurries.
constexpr float kCountdownSeconds = 120;

game::Countdown& AddCountdown(Object& canvas) {
  constexpr Shape kAlarm{
      .fill = ui::Faded(ui::kCrimson, 0.88f), .radius = 18, .outline = ui::kBlush, .outlineWidth = 2};
  // Not under the rest of the display: the clock must keep running while the phone's camera hides that.
  Object& panel = ui::AddShape(canvas, ui::kCountdownPlace, kAlarm).Owner();
  panel.SetName("Countdown");
  panel.SetActive(false);
  AnimationClip popIn{"PopIn", 0.45f};
  popIn.Scale("", {{0, Vec3{0.4f}}, {0.25f, Vec3{1.15f}}, {0.45f, Vec3{1}}});
  panel.Add<Animator>(PlayOnShow(popIn.Share()));
  AddSound(panel, Sfx::kSiren, 0.25f).playOnAwake = true;

  auto& countdown = panel.Add<game::Countdown>();
  countdown.countdownText = ui::AddLabel(panel, {}, Fill(8), ui::Resized(ui::kCaption, 22));
  countdown.remainingTime = kCountdownSeconds;
  return countdown;
}

}  // namespace

void AddPolice(School& school) {
  auto& police = school.scene->Create("Police").Add<game::PoliceSchool>();
  game::Countdown& countdown = AddCountdown(*school.canvas);
  countdown._policeSchool = police;
  police._countdown = countdown;
  police.BlackScreen = ui::AddBlackScreen(*school.canvas);
  if (school.gameOver) school.gameOver->_disable.emplace_back(countdown.Owner());
  // A class that begins after the call brings them at once.
  if (school.desk) school.desk->PoliceSchool = police;
}

void AddFinale(School& school) {
  auto& finale = school.scene->Create("Finale").Add<game::Finale>();
  finale.BlackScreen = ui::AddBlackScreen(*school.canvas, 1.2f);
  // The one who is really there: in the custom mode that may be the girl.
  const bool girl = game::FemaleSenpai::ShowsGirl() && school.femaleSenpai.root;
  finale.Senpai = girl ? school.femaleSenpai.root : school.senpai.root;
}

}  // namespace content
