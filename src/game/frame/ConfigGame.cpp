#include "game/frame/ConfigGame.h"

#include "engine/camera/OrbitRig.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Tags.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/frame/CheckPromptButton.h"
#include "game/frame/DayCycle.h"
#include "game/player/RovizCamera.h"

namespace game {
namespace {

const RunState kRunState{
    ConfigGame::isController,    ConfigGame::isMobile,        ConfigGame::isInteracting,
    ConfigGame::isPushing,       ConfigGame::isCarry,         ConfigGame::isKilling,
    ConfigGame::isNpcFollow,     ConfigGame::isCameraFPP,     ConfigGame::KillCountTotal,
    ConfigGame::KillCountInGame, ConfigGame::GlobalTimeScale, ConfigGame::CustomFollowText};

constexpr Color kStopFollowingColor{1, 0, 0, 1};
constexpr Color kFollowColor{1, 1, 1, 1};
constexpr std::string_view kStopFollowing = "Stop Following";
// Where the conversation's choices are worded.
constexpr std::string_view kTalkTable = "Interface";
// The kill-all outfit is earned once everyone but the senpai and one survivor has fallen today.
constexpr int kSurvivors = 2;

}  // namespace

void ConfigGame::Awake() {
  const auto& application = Use<Application>();
  isMobile = application.IsMobile();
  if (TestMobile && application.IsAuthoring()) {
    isMobile = true;
    SwitchMouseLock(false);
  }
  for (const Ref<Object>& control : _mobileObj) {
    if (control) control->SetActive(isMobile);
  }

  DistanceTriangleInteract = ChangeTriangleDistance;
  GlobalTimeScale = 1;
  DistancePromptInteract = ChangePromptDistance;
  ChangeGlobalTimeScale = 1;
  _appliedOverride = ChangeGlobalTimeScale;
  KillCountInGame = 0;
  RovizCamera::isSelfie = false;
  // A scene never opens looking through the phone: that view belongs to the scene that opened it.
  isCameraFPP = false;
}

void ConfigGame::Start() {
  Students = GetScene().FindAllWithTag(tag::kStudent);
  if (_dayCycle) _dayCycle->ChangeTime(phase::kBeforeClass);
}

void ConfigGame::Update() {
  Students = GetScene().FindAllWithTag(tag::kStudent);
  ApplyTimeScale();
  NoticeDevice();
  ShowPromptPictures();
  ShowTalkChoices();
  InputCommands();
  GrantKillAllOutfit();
}

void ConfigGame::OnDisable() {
  isInteracting = false;
  isPushing = false;
  isCarry = false;
  isNpcFollow = false;
  isKilling = false;
}

void ConfigGame::SwitchMouseLock(bool b) { Use<Application>().cursorLocked = b; }

// Game time flows only as fast as the rules say; a developer may slow or speed it, and the override is
// taken only when it changes, so pauses and photos still stop time.
void ConfigGame::ApplyTimeScale() {
  if (Use<Application>().IsAuthoring() && ChangeGlobalTimeScale != _appliedOverride) {
    _appliedOverride = ChangeGlobalTimeScale;
    GlobalTimeScale = ChangeGlobalTimeScale;
  }
  Use<Time>().scale = GlobalTimeScale;
}

// The pictures follow the hand that last turned the camera; on a phone they are always a controller's.
void ConfigGame::NoticeDevice() {
  // Whatever was used last, a stick or a button as much as the view's own axes, so that the prompts' pictures
  // and the controls list agree from a controller player's first step.
  const Device last = Use<Input>().LastDevice();
  if (last == Device::kController || isMobile) {
    isController = true;
  } else if (last == Device::kMouse || last == Device::kKeyboard) {
    isController = false;
  }
  if (!_freeLook) return;
  // With the cursor free for a panel, such as the shop's, the mouse is reaching for its buttons: the view
  // holds still rather than swinging round as it goes.
  const bool mouseFree = !isController && !isMobile && !Use<Application>().IsCursorLocked();
  _freeLook->xAxis.inputName = isController ? "Mouse X Joystick" : (mouseFree ? "" : "Mouse X");
  _freeLook->yAxis.inputName = isController ? "Mouse Y Joystick" : (mouseFree ? "" : "Mouse Y");
}

const Sprite* ConfigGame::PictureOf(std::string_view button) const {
  if (button == "Interact") return isController ? &_interactButtonController : &_interactButtonKeyboard;
  if (button == "Kill") return isController ? &_killButtonController : &_killButtonKeyboard;
  if (button == "Y") return isController ? &_yButtonController : &_yButtonKeyboard;
  if (button == "A") return isController ? &_aButtonController : &_aButtonKeyboard;
  if (button == "RB") return isController ? &RB : &RightArrow;
  if (button == "LB") return isController ? &LB : &LeftArrow;
  return nullptr;
}

void ConfigGame::ShowPromptPictures() {
  for (const Ref<Object>& icon : GetScene().FindAllWithTag(tag::kPromptBackground)) {
    const auto* button = icon->Get<CheckPromptButton>();
    auto* image = icon->Get<Image>();
    if (!button || !image) continue;
    if (const Sprite* picture = PictureOf(button->_inputButtonName)) image->sprite = *picture;
  }
}

// The four conversation choices show W, A, D and S, or the controller's face buttons, and the third one
// offers to end a following.
void ConfigGame::ShowTalkChoices() {
  if (!_talkUI || _talkUI->Children().size() < 4) return;
  const Sprite* const pictures[] = {
      isController ? &KeyWController : &KeyW, isController ? &KeyAController : &KeyA,
      isController ? &KeyDController : &KeyD, isController ? &KeySController : &KeyS};
  for (std::size_t choice = 0; choice < std::size(pictures); ++choice) {
    if (auto* image = _talkUI->Child(choice).Get<Image>()) image->sprite = *pictures[choice];
  }
  if (auto* follow = _talkUI->Child(2).GetInChildren<Label>()) {
    // In the player's language, as the other three choices are.
    follow->SetText(Tr(kTalkTable, isNpcFollow ? kStopFollowing : std::string_view{CustomFollowText}));
    follow->style.color = isNpcFollow ? kStopFollowingColor : kFollowColor;
  }
}

// The 0 key frees the cursor for a moment away from the game, and takes it back.
void ConfigGame::InputCommands() {
  if (Use<Input>().Direct(Key::k0).down) SwitchMouseLock(!Use<Application>().cursorLocked);
}

// Everyone present but the senpai and one other has died today, by her hand at least once.
void ConfigGame::GrantKillAllOutfit() {
  if (ObjectiveClothes::KillAllStudents || KillCountInGame < 1) return;
  if (static_cast<int>(Students.size()) != KillCountInGame + kSurvivors) return;
  ObjectiveClothes::Raise(ObjectiveClothes::KillAllStudents, Use<SavedValues>());
}

}  // namespace game
