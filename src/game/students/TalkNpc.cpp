#include "game/students/TalkNpc.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/Typewriter.h"
#include "game/chapters/CanonEndings.h"
#include "game/chapters/SakuraCanonEnd.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/frame/RivalScript.h"
#include "game/player/PkyController.h"
#include "game/player/Prompt.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"

namespace game {
namespace {

constexpr float kSecondsPerLetter = 0.06f;
// Game seconds: before the choices open, to choose, for the panel to slide away, before she speaks, and
// for which each line stays up once it is typed.
constexpr float kOpeningSeconds = 1.5f;
constexpr float kChoosingSeconds = 5;
constexpr float kPanelCloseSeconds = 1.5f;
constexpr float kBeforeSpeaking = 1;
constexpr float kLineHold = 2;
// The share of the way to the camera's spot covered in a second, and of a turn toward the other.
constexpr float kCameraGlide = 10;
constexpr float kTurnRate = 2.5f;
// Metres between the two while they talk, so that a wave reaches nobody's face; and the room that she needs
// behind her to step back.
constexpr float kTalkDistance = 1.35f;
constexpr float kStepRoom = 0.3f;
constexpr Vec3 kKnees{0, 0.5f, 0};
// The background blurs while they talk, and sharpens again afterwards.
constexpr float kTalkFocus = 1, kTalkAperture = 15;
constexpr float kPlayFocus = 3, kPlayAperture = 6;
constexpr std::string_view kFlowersKey = "Flowers";
constexpr std::string_view kGiveFlowers = "Give the flowers";
constexpr std::string_view kFollowText = "Follow";

int LineOf(std::string_view choose) {
  if (choose == "Hi") return TalkNpc::kHi;
  if (choose == "Compliment") return TalkNpc::kCompliment;
  if (choose == "Follow") return TalkNpc::kFollow;
  if (choose == "Bye") return TalkNpc::kBye;
  return -1;
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// Only the turn about the vertical: neither of them leans toward the other.
void TurnToward(Object& self, const Object& other, float fraction) {
  const Vec3 toOther = Flat(other.Position() - self.Position());
  if (glm::length(toOther) <= 0) return;
  self.SetRotation(Euler(0, EulerAngles(Slerp(self.Rotation(), LookRotation(toOther), fraction)).y, 0));
}

}  // namespace

void TalkNpc::Start() {
  isChat = false;
  LookLock = false;
  Hi = false;
  Compliment = false;
  DialogueSpeed = kSecondsPerLetter;
  if (Object* source = GetScene().FindWithTag(tag::kVoiceSource)) AvAudioSource = source->Get<AudioSource>();
}

void TalkNpc::Update() {
  if (isChat) ReadChoice();
  if (LookLock) HoldShot();
}

// Taken away in the middle of a talk, the student lets her go at once, with the camera.
void TalkNpc::OnDestroy() {
  if (!isTalking || GetScene().IsUnloading()) return;
  if (_hasChosen && ChooseText == kFollow && !IsFollowing()) ConfigGame::isNpcFollow = false;
  if (_choosePanel) _choosePanel->SetActive(false);
  Close();
}

void TalkNpc::StartTalkVoid() {
  if (isTalking) return;
  const auto* animator = Get<Animator>();
  isSit = animator && animator->GetBool("Sit");
  if (_choosePanel) _choosePanel->SetActive(true);
  _timeLeft = 1;
  if (_sliderTime) _sliderTime->SetValueSilently(_timeLeft);

  ConfigGame::isInteracting = true;
  HoldPlayer(true);
  if (Camera* main = Camera::Main(GetScene())) cam = main->Owner();
  LookLock = true;
  if (cam && _camPosition) cam->SetPosition(_camPosition->Position());
  isTalking = true;
  _hasChosen = false;
  SetFocus(kTalkFocus, kTalkAperture);
  ConfigGame::CustomFollowText = WantsFlowers() ? kGiveFlowers : kFollowText;
  StartSequence(TimeForChoose());
}

void TalkNpc::SenteneChoose(std::string_view choose) {
  if (_hasChosen) return;
  _hasChosen = true;
  isChat = false;
  LookLock = false;
  if (const int line = LineOf(choose); line >= 0) ChooseText = line;
  StartSequence(WriteSentence());
  StartSequence(CloseTalkUI());
}

void TalkNpc::StopTalk() {
  Close();
  SetEnabled(false);
}

Object* TalkNpc::Player() const { return GetScene().FindWithTag(tag::kPlayer); }

// Rina's diary has been read and the flowers bought: the third choice can be to give them.
bool TalkNpc::WantsFlowers() const {
  return Get<SakuraCanonEnd>() && Use<SavedValues>().Has(kFlowersKey) &&
         MainMenu::Chapter == MainMenu::kSakuraChapter && CanonEndings::RinaDiary;
}

bool TalkNpc::IsFollowing() const {
  const auto* student = Get<NpcMain>();
  return student && student->isFollowPlayer;
}

// The rival that the player made herself has no voice of her own, and so none is heard.
bool TalkNpc::IsCustomRival() const {
  return Get<RivalScript>() && MainMenu::Chapter == MainMenu::kCustomMode;
}

// While they talk she stands still, and the camera is the conversation's.
void TalkNpc::HoldPlayer(bool held) {
  if (_freeLook) _freeLook->SetEnabled(!held);
  Object* player = Player();
  if (!player) return;
  if (auto* controller = player->Get<PkyController>()) controller->SetEnabled(!held);
  if (!held) return;
  if (auto* animator = player->Get<Animator>()) {
    for (std::string_view flag : {"Walk", "Run", "Crouch", "Sit"}) animator->SetBool(flag, false);
  }
}

// The face buttons, or W, A, D and S, lie as the four choices do on the panel.
void TalkNpc::ReadChoice() {
  const auto& input = Use<Input>();
  if (input.Virtual(button::kY).down || input.Direct(Key::kW).down) {
    SenteneChoose("Hi");
  } else if (input.Virtual(button::kInteract).down || input.Direct(Key::kA).down) {
    SenteneChoose("Compliment");
  } else if (input.Virtual(button::kKill).down || input.Direct(Key::kD).down) {
    ChooseThird();
  } else if (input.Virtual(button::kA).down || input.Direct(Key::kS).down) {
    SenteneChoose("Bye");
  }
  if (isChat) RunDownTimer();
}

// Saying nothing for long enough is saying goodbye.
void TalkNpc::RunDownTimer() {
  _timeLeft = Clamp01(_timeLeft - DeltaTime() / kChoosingSeconds);
  if (_sliderTime) _sliderTime->SetValueSilently(_timeLeft);
  if (_timeLeft <= 0) SenteneChoose("Bye");
}

// She can only have one student follow her at a time, and never the senpai or a rival; at lunch, with the
// flowers and the diary read, it is the moment to give the flowers.
void TalkNpc::ChooseThird() {
  if (Get<Senpai>()) return;
  const bool followed = IsFollowing();
  if (ConfigGame::isNpcFollow != followed) return;
  if (DayCycle::Is(phase::kLunchTime) && WantsFlowers()) {
    _hasChosen = true;
    isChat = false;
    Get<SakuraCanonEnd>()->StartRinaTalk();
    StartSequence(CloseTalkUI());
    return;
  }
  if (!Get<RivalScript>()) SenteneChoose("Follow");
}

void TalkNpc::HoldShot() {
  const float glide = std::min(1.0f, kCameraGlide * DeltaTime());
  if (cam && _camPosition) {
    cam->SetPosition(Lerp(cam->Position(), _camPosition->Position(), glide));
    if (_head) cam->LookAt(_head->Position());
  }
  Object* player = Player();
  if (!player) return;
  const float turn = kTurnRate * DeltaTime();
  TurnToward(Owner(), *player, turn);
  TurnToward(*player, Owner(), turn);
  KeepApart(*player, glide);
}

// She steps back from someone she stands too close to, unless a wall is in the way.
void TalkNpc::KeepApart(Object& player, float glide) {
  const Vec3 apart = Flat(player.Position() - Owner().Position());
  const float distance = glm::length(apart);
  if (distance >= kTalkDistance || distance <= 0) return;
  const Vec3 away = apart / distance;
  const float step = (kTalkDistance - distance) * glide;
  const Vec3 knees = player.Position() + kKnees;
  if (Use<Physics>().SphereCast(knees, kStepRoom, away, step + kStepRoom, layer::kSolidMask)) return;
  player.SetPosition(player.Position() + away * step);
}

void TalkNpc::Speak(const std::shared_ptr<const AudioClip>& voice) {
  if (voice && AvAudioSource) AvAudioSource->Play(voice);
}

void TalkNpc::SetFocus(float distance, float aperture) {
  if (!cam) return;
  auto* finish = cam->Get<PostProcessVolume>();
  if (!finish) finish = GetScene().Find<PostProcessVolume>();
  if (finish) {
    finish->depthOfField.focusDistance = distance;
    finish->depthOfField.aperture = aperture;
  }
}

void TalkNpc::SetGestures(bool hi, bool compliment) {
  if (auto* animator = Get<Animator>()) {
    animator->SetBool("Hi", hi);
    animator->SetBool("Compliment", compliment);
  }
}

// Everything that opening the conversation took from her, she gets back; the student keeps sitting, or not,
// as before, unless they have just agreed to come along.
void TalkNpc::Close() {
  if (_text) _text->SetText("");
  SetGestures(false, false);
  ConfigGame::isInteracting = false;
  HoldPlayer(false);
  LookLock = false;
  isChat = false;
  isTalking = false;
  _hasChosen = false;
  SetFocus(kPlayFocus, kPlayAperture);
  if (ChooseText == kFollow) return;
  if (auto* animator = Get<Animator>()) animator->SetBool("Sit", isSit);
}

Sequence TalkNpc::TimeForChoose() {
  Prompt::_promptFloat = 0;
  co_await Seconds{kOpeningSeconds};
  if (isTalking && !_hasChosen) isChat = true;
}

Sequence TalkNpc::CloseTalkUI() {
  auto* panelAnimator = _choosePanel ? _choosePanel->Get<Animator>() : nullptr;
  if (panelAnimator) panelAnimator->SetBool("Close", true);
  co_await Seconds{kPanelCloseSeconds};
  if (!_choosePanel) co_return;
  if (auto* animator = _choosePanel->Get<Animator>()) animator->SetBool("Close", false);
  _choosePanel->SetActive(false);
}

// Her line, a pause, the reply, a pause; then she is free again.
Sequence TalkNpc::WriteSentence() {
  co_await Seconds{kBeforeSpeaking};
  Sequence herLine = SayPlayerLine();
  co_await herLine;
  co_await Seconds{kLineHold};

  if (_text) _text->SetText("");
  if (Object* player = Player()) {
    if (auto* animator = player->Get<Animator>()) {
      for (std::string_view gesture : {"Hi", "Compliment", "Sorry"}) animator->SetBool(gesture, false);
    }
  }
  Sequence reply = SayReply();
  co_await reply;
  if (ChooseText == kHi) Hi = true;
  if (ChooseText == kCompliment) Compliment = true;
  co_await Seconds{kLineHold};

  const bool follow = ChooseText == kFollow;
  const bool followed = IsFollowing();
  Close();
  auto* student = Get<NpcMain>();
  if (!student) co_return;
  if (follow) student->isFollowPlayer = !followed;
  student->WaitDestinationUpdateVoid();
}

// Asking the follower to stop needs no words: she only lets them go.
Sequence TalkNpc::SayPlayerLine() {
  const bool stopFollowing = ChooseText == kFollow && IsFollowing();
  if (stopFollowing) {
    if (_text) _text->SetText("");
    ConfigGame::isNpcFollow = false;
    co_return;
  }
  if (!IsCustomRival()) {
    if (const auto* voice = At(_rovizVoiceLines, ChooseText)) Speak(*voice);
  }
  if (Object* player = Player()) {
    auto* animator = player->Get<Animator>();
    if (animator && ChooseText == kHi) animator->SetBool("Hi", true);
    if (animator && ChooseText == kCompliment) animator->SetBool("Compliment", true);
    if (animator && ChooseText == kBye) animator->SetBool("Sorry", true);
  }
  if (ChooseText == kFollow) ConfigGame::isNpcFollow = true;
  if (_text) _text->SetText("");
  const std::string* line = At(PlayerSentences, ChooseText);
  Sequence typing = game::Type(_text, line ? *line : std::string{}, DialogueSpeed);
  co_await typing;
}

// A student answers a greeting or a compliment properly only once; after that, they have heard it.
Sequence TalkNpc::SayReply() {
  const bool repeated = (ChooseText == kHi && Hi) || (ChooseText == kCompliment && Compliment);
  const int reply = repeated ? kRepeat : ChooseText;
  const bool silent = ChooseText == kFollow && IsFollowing();
  if (silent) {
    if (_text) _text->SetText("");
    co_return;
  }
  if (!IsCustomRival()) {
    if (const auto* voice = At(_npcVoiceLines, reply)) Speak(*voice);
  }
  if (!repeated && ChooseText == kHi) SetGestures(true, false);
  if (!repeated && ChooseText == kCompliment) SetGestures(false, true);
  const std::string* line = At(NpcSentences, reply);
  Sequence typing = game::Type(_text, line ? *line : std::string{}, DialogueSpeed);
  co_await typing;
}

}  // namespace game
