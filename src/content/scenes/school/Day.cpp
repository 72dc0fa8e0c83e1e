#include "content/scenes/school/Day.h"

#include "content/campus/Spots.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Hud.h"
#include "content/widgets/NoConnectionWarning.h"
#include "content/widgets/Prompts.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "game/ADS/DiscordController.h"
#include "game/ADS/InterstitialAds.h"
#include "game/frame/ClockSchool.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/DoorColliderAfterSchool.h"
#include "game/frame/GoToHome.h"
#include "game/frame/PlayerDesk.h"
#include "game/frame/TimeNow.h"
#include "game/player/VolumePrompt.h"

namespace content {
namespace {

// The morning bell is at half past eight, and a clock minute passes in two seconds of play.
constexpr int kFirstHour = 8;
constexpr int kFirstMinutesTens = 0;
constexpr float kSecondsInMinute = 2;
// The gate's marker hovers over the way out, at head height and above.
constexpr Vec3 kGateMarker{0, 2.4f, 0};
// Its prompt stands just over her head as she waits in the gateway, below the hint line at the top.
constexpr Vec3 kGatePrompt{0, 1.9f, 0};
// The desk's stands over her head where she waits to sit down.
constexpr Vec3 kDeskPrompt{0, 1.9f, 0};

void AddClocks(School& school) {
  const ui::ClockDisplay clock = ui::AddClock(ui::HudRoot(*school.canvas));
  auto& shown = clock.time.Owner().Add<game::TimeNow>();
  shown.HourInt = kFirstHour;
  shown.FirstMinSlot = kFirstMinutesTens;
  shown.SecondsInMin = kSecondsInMinute;
  shown.textTime = clock.time;
  school.dayCycle->_textTime = clock.phase;
  // Her Discord profile repeats the clock.
  school.scene->Create("Discord").Add<game::DiscordController>()._timeText = clock.time;

  for (const Ref<Object>& hand : school.campus.hourHands) {
    hand->GetScene().Create("WallClock").Add<game::ClockSchool>()._hourHand = hand;
  }
}

// Her desk says what it is for while she stands at it and could sit down: the button to hold, and the class
// it starts. Its bouncing marker calls her over from farther off.
class DeskPrompt final : public game::VolumePrompt {
 public:
  void Start() override {
    VolumePrompt::Start();
    if (desk) pos = desk->Owner().Position() + kDeskPrompt;
  }
  void Update() override {
    if (desk && desk->CanSitDown()) {
      PlaceWidgets();
    } else {
      Trigger = false;
      RemoveWidgets();
    }
  }
  void OnTriggerStay(Collider& other) override {
    if (IsPlayer(other) && desk && desk->CanSitDown())
      OfferPrompt(Use<Localization>().Get("Interface", "AttendClass"));
  }

  Ref<game::PlayerDesk> desk;
};

void AddDesk(School& school) {
  Scene& scene = *school.scene;
  Object& seat = AddTriggerVolume(scene, "Desk", spots::kPlayerDeskStand, spots::kPlayerDeskVolume);
  auto& desk = seat.Add<game::PlayerDesk>();
  desk._player = school.player.root;
  desk._dayCycle = school.dayCycle;
  desk.PlayerPos = scene.Create("DeskSeat", spots::kPlayerSeat.position);
  desk.PlayerLook = scene.Create("DeskLook", spots::kPlayerSeatLook);
  desk._effect = AddDeskHighlight(seat, spots::kPlayerSeat.position - spots::kPlayerDeskStand);
  // The prompt stands where she does, in a volume of its own as large as the desk's, and goes with the
  // desk once the day's classes are over.
  Object& prompt = seat.AddChild("Prompt");
  AddTrigger(prompt, spots::kPlayerDeskVolume.size,
             spots::kPlayerDeskVolume.centre - spots::kPlayerDeskStand);
  auto& shown = prompt.Add<DeskPrompt>();
  // Its own marker over the desk calls her over.
  shown._interactTemplate = ui::PromptTemplate();
  shown.desk = desk;
  desk._interactPrompt = prompt;
  desk._blackScreen = ui::AddBlackScreen(*school.canvas);
  // An ad comes up as she stands from each class.
  desk._ad = ui::AddInterstitialWithWarning(scene, *school.canvas);
  school.desk = &desk;
}

// After school the gate says what it is for: a marker calls her over from a few metres, and inside its volume
// a prompt tells her to hold the button that takes her home. All day before that it says nothing.
class WayHomePrompt final : public game::VolumePrompt {
 public:
  void Start() override {
    VolumePrompt::Start();
    pos = Owner().Position() + kGatePrompt;
  }
  void Update() override {
    if (game::DayCycle::Is(game::phase::kAfterSchool)) {
      PlaceWidgets();
    } else {
      Trigger = false;
      RemoveWidgets();
    }
  }
  void OnTriggerStay(Collider& other) override {
    if (IsPlayer(other) && game::DayCycle::Is(game::phase::kAfterSchool))
      OfferPrompt(Use<Localization>().Get("Interface", "GoHome"));
  }
};

void AddGate(School& school) {
  Object& gate = AddTriggerVolume(*school.scene, "Exit", spots::kExit, spots::kExitVolume);
  gate.Add<game::GoToHome>();
  // Its first child is the marker that shows the way home after school.
  AddGlimmer(gate, kGateMarker);
  DressPrompt(gate.Add<WayHomePrompt>());
  if (school.campus.afterSchoolBarriers)
    school.campus.afterSchoolBarriers->Add<game::DoorColliderAfterSchool>();
}

}  // namespace

void AddSchoolDay(School& school) {
  AddClocks(school);
  AddDesk(school);
  AddGate(school);
}

}  // namespace content
