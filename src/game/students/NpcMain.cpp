#include "game/students/NpcMain.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/LodGroup.h"
#include "game/Movement.h"
#include "game/Tags.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/DavScript.h"
#include "game/chapters/Finale.h"
#include "game/customisation/Options.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/RivalScript.h"
#include "game/murder/Carry.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/PullRagdoll.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/Prompt.h"
#include "game/player/PromptLook.h"
#include "game/students/NpcFov.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"

namespace game {
namespace {

// Metres: "at" a place is closer than this, in all three dimensions.
constexpr float kArrivalDistance = 1;
// Two destinations closer than this are the same place.
constexpr float kSamePlace = 0.00001f;

// Metres per second.
constexpr float kStill = 0;
constexpr float kWalk = 1;
constexpr float kRivalHurry = 3;
constexpr float kRun = 4;
// Slower than this, she has come to rest.
constexpr float kResting = 0.05f;

// A follower waits within this many metres of her, and runs to catch up from beyond the second.
constexpr float kFollowGap = 1.5f;
constexpr float kFollowCatchUp = 5;
// A rival hurries along while her next stop is farther than this, in metres.
constexpr float kRivalFar = 12;

// Seconds of game time.
constexpr float kWaypointPause = 3;
constexpr float kDeskPause = 1;
constexpr float kStareSeconds = 5;
constexpr float kExitSeconds = 3;

// The share of the way to her friends that a student at the chat spot turns in one frame.
constexpr float kChatTurn = 0.05f;
// After school the senpai sits looking this far along -x from his desk, toward the board.
constexpr Vec3 kSenpaiDeskLook{-3, 0, 0};
// A student too small to fill this share of the screen's height is not drawn.
constexpr float kCullScreenHeight = 0.12f;

// How much faster than usual the meter fills on the living, and on a body.
constexpr float kAliveFill = 2.5f;
constexpr float kDeadFill = 1.5f;
// The "Drop" prompt stands this far above the spine, in metres.
constexpr Vec3 kDropPromptLift{0, 0.5f, 0};
constexpr std::string_view kDrop = "Drop";

}  // namespace

void NpcMain::Start() {
  ++Finale::TotalStudent;
  _agent = Require<NavAgent>();
  _anim = Require<Animator>();
  Player = GetScene().FindWithTag(tag::kPlayer);
  _victim = Get<KillScriptSolo>();
  _talk = Get<TalkNpc>();
  _rootLook = Get<PromptLook>();
  if (Spine2) _spineLook = Spine2->Get<PromptLook>();
  _skirt = Owner().GetInChildren<SkirtCloth>();

  isFollowPlayer = false;
  _goAway = false;
  WaypointInt = 1;
  UpdateDestination();
  SetLOD();
}

// Each step may write the agent's speed; the last one to write it in a frame wins.
void NpcMain::Update() {
  _anim->SetFloat("Move", glm::length(_agent->Velocity()));
  NoticeFollowRequest();
  FollowPlayer();
  if (IsDead() || IsTalking()) _agent->speed = kStill;
  Leave();
  Stare();
  WalkRoute();
  if (_goAway && !_reachedExit && IsAt(*WayPoints.front())) {
    _reachedExit = true;
    StartSequence(DeleteNpc());
  }
  if (_skirt) _skirt->sways = Options::_skirtPhysics;
  Chat();
  Sit();
  KeepRivalPace();
}

// The bars of both prompts drain while nothing fills the meter.
void NpcMain::FixedUpdate() {
  const float drain = DeltaTime();
  if (!Prompt::_promptBool) {
    if (_rootLook && _rootLook->_promptObject)
      _rootLook->_promptObject.SetFill(_rootLook->_promptObject.Fill() - drain);
    if (_spineLook && _spineLook->_promptObject)
      _spineLook->_promptObject.SetFill(_spineLook->_promptObject.Fill() - drain);
  }
  ShowDropPrompt();
}

void NpcMain::OnDisable() {
  CarryPrompt.Remove();
  // Someone who is no longer at school follows nobody.
  StopFollowing();
}

bool NpcMain::IsDead() const { return _victim && _victim->isDead; }

bool NpcMain::IsTalking() const { return _talk && _talk->isTalking; }

bool NpcMain::IsSenpai() const { return Get<Senpai>() != nullptr; }

bool NpcMain::IsAt(const Object& place) const { return Distance(Owner(), place) < kArrivalDistance; }

// The day -----------------------------------------------------------------------------------------------

void NpcMain::TpToDesk() {
  _agent->SetEnabled(false);
  Owner().SetPosition(_desk->Position());
  StartSequence(WaitDesk());
}

Sequence NpcMain::WaitDesk() {
  co_await Seconds{kDeskPause};
  _agent->SetEnabled(true);
  if (DayCycle::Is(phase::kLunchTime)) {
    // The rivals of chapters two and three keep a lunch of their own.
    if (auto* dav = Get<DavScript>()) {
      dav->LunchTime();
    } else if (auto* arisu = Get<ArisuScript>()) {
      arisu->LunchTime();
    } else {
      _agent->SetDestination(_lunchPosition->Position());
    }
  } else if (DayCycle::Is(phase::kAfterSchool) && !IsSenpai()) {
    _agent->SetDestination(WayPoints.front()->Position());
  }
}

void NpcMain::UpdateDestination() {
  _agent->SetDestination(WayPoints[static_cast<std::size_t>(WaypointInt)]->Position());
}

void NpcMain::IterateWaypointIndex() {
  if (WaypointInt >= static_cast<int>(WayPoints.size()) - 1) return;
  ++WaypointInt;
  _agent->speed = kStill;
  StartSequence(WaitDestinationUpdate());
}

void NpcMain::WaitDestinationUpdateVoid() { StartSequence(WaitDestinationUpdate()); }

Sequence NpcMain::WaitDestinationUpdate() {
  co_await Seconds{kWaypointPause};
  _agent->speed = kWalk;
}

// Before class, each stop but the chat spot brings a pause; the next stop is set at once, and the walk on
// starts when the pause is over.
void NpcMain::WalkRoute() {
  const int chatSpot = static_cast<int>(WayPoints.size()) - 1;
  if (_goAway || ReactTime || isFollowPlayer || WaypointInt >= chatSpot) return;
  if (!DayCycle::Is(phase::kBeforeClass)) return;
  if (!IsAt(*WayPoints[static_cast<std::size_t>(WaypointInt)])) return;
  if (Distance(_agent->Destination(), WayPoints.front()->Position()) < kSamePlace) return;
  IterateWaypointIndex();
  UpdateDestination();
}

void NpcMain::Chat() {
  float chat = 0;
  if (IsAt(*WayPoints.back()) && DayCycle::Is(phase::kBeforeClass) && !IsDead() && !IsTalking()) {
    TurnToward(Owner(), _lookAtGroup->Position(), kChatTurn);
    if (!ReactTime && !_anim->GetBool("Scary")) chat = _chatFloat;
  }
  _anim->SetFloat("Chat", chat);
}

// She sits down only once she has stopped walking, or she would slide along in her seat.
void NpcMain::Sit() {
  bool sits = false;
  const bool resting = glm::length(_agent->Velocity()) < kResting;
  if (IsAt(*_lunchPosition) && resting && DayCycle::Is(phase::kLunchTime) && !IsDead() && !IsTalking() &&
      !_goAway && !isFollowPlayer) {
    sits = true;
    Face(Owner(), _lunchLookAt->Position());
  } else if (IsSenpai() && DayCycle::Is(phase::kAfterSchool) && !ReactTime) {
    sits = true;
    Face(Owner(), _desk->Position() + kSenpaiDeskLook);
  }
  _anim->SetBool("Sit", sits);
}

// A rival keeps to her schedule: she hurries over long stretches and never pauses on the way.
void NpcMain::KeepRivalPace() {
  if (!Get<RivalScript>() || IsDead() || isFollowPlayer || ReactTime || _goAway || IsTalking()) return;
  const auto* eyes = Get<NpcFov>();
  if ((eyes && eyes->ReactTimeDelay) || !DayCycle::Is(phase::kBeforeClass)) return;
  const bool far = Distance(Owner(), *WayPoints[static_cast<std::size_t>(WaypointInt)]) > kRivalFar;
  _agent->speed = far && WaypointInt != 1 ? kRivalHurry : kWalk;
}

void NpcMain::SetLOD() {
  auto& lod = Owner().GetOrAdd<LodGroup>();
  lod.RecalculateBounds();
  lod.SetSingleLevel(kCullScreenHeight, Owner().GetAllInChildren<Renderable>());
}

// Following --------------------------------------------------------------------------------------------

// Once she has asked a student to follow, she counts as having a follower; until the student sets off, it is
// the request that has to be withdrawn if they leave.
void NpcMain::NoticeFollowRequest() {
  if (isFollowPlayer) {
    _askedToFollow = false;
  } else if (IsTalking() && _talk->ChooseText == TalkNpc::kFollow && !_talk->isChat && !_talk->LookLock) {
    _askedToFollow = true;
  }
}

void NpcMain::FollowPlayer() {
  // Whoever leaves the school, or dies, stops following, whatever made them leave; even if they agreed to
  // come along just before.
  if ((_goAway || IsDead()) && (isFollowPlayer || _askedToFollow)) StopFollowing();
  if (!isFollowPlayer || !Player || ConfigGame::isInteracting || IsDead() || ReactTime || _goAway) return;
  const float gap = Distance(Owner(), *Player);
  if (gap <= kFollowGap) {
    _agent->speed = kStill;
    return;
  }
  _agent->SetDestination(Player->Position());
  _agent->speed = gap > kFollowCatchUp ? kRun : kWalk;
}

void NpcMain::StopFollowing() {
  if (!isFollowPlayer && !_askedToFollow) return;
  isFollowPlayer = false;
  _askedToFollow = false;
  ConfigGame::isNpcFollow = false;
}

// Flight -----------------------------------------------------------------------------------------------

void NpcMain::GoAway(bool PlayerView) {
  _anim->SetBool("Scary", true);
  _goAway = true;
  _anim->SetBool("Sit", false);
  isPlayerView = PlayerView;
  ReactTime = true;
  if (_talk) _talk->SetEnabled(false);
  StartSequence(GoAwayIE());
  if (_victim && _victim->_audio) _victim->_audio->Play();
  StopFollowing();
  if (IsTalking()) _talk->SenteneChoose("Bye");
}

// A witness freezes, then runs: the pause is the player's chance to stop her.
Sequence NpcMain::GoAwayIE() {
  co_await Seconds{kStareSeconds};
  _anim->SetBool("Scary", false);
  ReactTime = false;
}

void NpcMain::Leave() {
  if (!_goAway || ReactTime || IsDead()) return;
  _agent->SetDestination(WayPoints.front()->Position());
  _agent->speed = DayCycle::Is(phase::kAfterSchool) ? kWalk : kRun;
}

// She stares at what frightened her: the player, or the body. Someone who is gone is no longer stared at.
void NpcMain::Stare() {
  if (!ReactTime || IsDead()) return;
  _agent->speed = kStill;
  const Ref<Object>& target = isPlayerView ? Player : _deadBodyFound;
  if (target) Face(Owner(), target->Position());
}

// At the gate a witness calls the police, unless they are on their way or school is out, and goes home.
// A body stays where it fell.
Sequence NpcMain::DeleteNpc() {
  auto* police = GetScene().Find<PoliceSchool>();
  if (police && !police->isPoliceCalled && !DayCycle::Is(phase::kAfterSchool)) police->CallPolice();
  co_await Seconds{kExitSeconds};
  if (!IsDead()) Owner().Destroy();
}

// The buttons held on the student ----------------------------------------------------------------------

void NpcMain::LightPrompt() {
  if (_rootLook) _rootLook->LightPrompt();
  if (_spineLook && _spineLook->_promptObject) _spineLook->LightPrompt();
}

void NpcMain::ActivePrompt() {
  Prompt::_promptBool = true;
  if (WeaponInventory::isArmed) {
    Prompt::_promptFloat = 1;
  } else {
    Prompt::_promptFloat += ConfigGame::PromptSpeed * (IsDead() ? kDeadFill : kAliveFill) * DeltaTime();
  }
  if (_rootLook) _rootLook->_promptObject.SetFill(Prompt::_promptFloat);
  if (_spineLook && _spineLook->_promptObject) _spineLook->_promptObject.SetFill(Prompt::_promptFloat);
  if (Prompt::_promptFloat < 1) return;
  StartAction();
  if (_rootLook) _rootLook->_promptObject.SetFill(0);
}

// A full meter kills or greets the living; on a body, "Interact" alone drags it and "Y" alone lifts or
// drops it.
void NpcMain::StartAction() {
  if (!IsDead()) {
    if (WeaponInventory::isArmed) {
      if (_victim) _victim->Kill();
    } else if (_talk) {
      _talk->StartTalkVoid();
    }
    return;
  }
  const auto& input = Use<Input>();
  const bool interact = input.Virtual("Interact").held;
  const bool lift = input.Virtual("Y").held;
  if (interact && !lift) {
    if (auto* drag = Get<PullRagdoll>()) drag->StartPull(_victim->_rbody);
  } else if (lift && !interact) {
    if (auto* carry = Get<Carry>()) carry->isCarry ? carry->StopCarry() : carry->StartCarry();
  }
}

void NpcMain::ShowDropPrompt() {
  const auto* carry = Get<Carry>();
  const auto* drag = Get<PullRagdoll>();
  const bool moved = carry && (carry->isCarry || (drag && drag->isDrag));
  if (!moved) {
    CarryPrompt.Remove();
    return;
  }
  const bool isNew = !CarryPrompt;
  CarryPrompt.Show(GetScene(), CarryPromptTemplate, Spine2->Position() + kDropPromptLift);
  if (isNew) CarryPrompt.SetText(PromptWords(GetScene(), kDrop));
}

}  // namespace game
