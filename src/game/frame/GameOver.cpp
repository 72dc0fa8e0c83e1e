#include "game/frame/GameOver.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/render/PostProcessVolume.h"
#include "game/Tags.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/frame/MainMenu.h"
#include "game/frame/MessageManager.h"
#include "game/player/PkyController.h"
#include "game/students/Senpai.h"

namespace game {
namespace {

// Game seconds of each shot: his words, her protest, and her collapse before the menu.
constexpr float kSenpaiShotSeconds = 3;
constexpr float kProtestSeconds = 3.5f;
constexpr float kCollapseSeconds = 3;
// The music drags to this share of its speed.
constexpr float kSlowMusic = 0.3f;
// The share of the way to the shot's spot that the camera covers in a second.
constexpr float kCameraGlide = 10;
// Metres: the longest glide into a shot. From farther, as when the shot turns from him to her across the
// yard, the camera starts this near, so that the one who is on stage never shrinks to a speck on the plain
// background.
constexpr float kLongestGlide = 1.5f;
constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kKillLine = "You killed a student? Stay away from me!";
constexpr std::string_view kBloodLine = "Did you hurt someone? Stay away from me!";
// Her poses for the scene: standing stunned, and fallen.
constexpr int kStunnedPose = 1;
constexpr int kNoPose = 0;

constexpr std::string_view kPlayerStill[] = {"Walk",       "Run",   "Crouch", "Drag", "Hi",
                                             "Compliment", "Sorry", "Carry",  "Shy"};

bool IsKnownCase(std::string_view Case) {
  return Case == GameOver::kSenpaiKill || Case == GameOver::kSenpaiBlood;
}

}  // namespace

void GameOver::Start() { _messageManager = GetScene().Find<MessageManager>(); }

void GameOver::Update() {
  if (!isGameOver) return;
  HoldCamera();
  HoldPoses();
}

void GameOver::StartGameOver(std::string_view Case) {
  _studants = GetScene().FindAllWithTag(tag::kStudent);
  if (_player) {
    if (auto* clips = _player->Get<ClipPlayer>()) clips->SetEnabled(false);
    if (auto* animator = _player->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->SetInteger("Pose", kStunnedPose);
      animator->SetInteger("ChainsawKill", 0);
    }
  }
  ClearStage();
  for (const Ref<Object>& object : _disable) {
    if (object) object->SetActive(false);
  }
  Use<Application>().cursorLocked = false;
  StartSequence(TimeCam(std::string{Case}));
  if (_soundtrack) _soundtrack->pitch = kSlowMusic;
  isGameOver = true;
}

void GameOver::ResetDay() { Use<SceneLoader>().Reload(); }

void GameOver::GoToMainMenu() { Use<SceneLoader>().Load(kMainMenu); }

// He speaks, she answers as the camera turns to her, and she falls.
Sequence GameOver::TimeCam(std::string Case) {
  inPlayer = false;
  if (_messageManager) {
    if (Case == kSenpaiKill) _messageManager->SendMessageToChat(kKillLine);
    if (Case == kSenpaiBlood) _messageManager->SendMessageToChat(kBloodLine);
  }
  co_await Seconds{kSenpaiShotSeconds};

  // He is hidden below, so the camera turns to her in this same frame, and no frame shows the empty spot
  // where he stood.
  inPlayer = true;
  HoldCamera();
  if (_messageManager && IsKnownCase(Case)) _messageManager->SendMessageToChat(kProtest);
  if (AvAudioSource && !_rovizVoiceLines.empty()) AvAudioSource->Play(_rovizVoiceLines[0]);
  for (const Ref<Object>& student : _studants) {
    if (student) student->SetActive(false);
  }
  co_await Seconds{kProtestSeconds};

  if (_messageManager) _messageManager->SendMessageToChat(kDespair);
  if (_player) {
    if (auto* animator = _player->Get<Animator>()) {
      animator->SetBool("Fall", true);
      animator->SetInteger("Pose", kNoPose);
    }
  }
  if (AvAudioSource && _rovizVoiceLines.size() > 1) AvAudioSource->Play(_rovizVoiceLines[1]);
  co_await Seconds{kCollapseSeconds};

  if (_gameOverMenu) _gameOverMenu->SetActive(true);
}

// Only he is left standing in a plain, unfinished picture.
void GameOver::ClearStage() {
  if (Camera* camera = Camera::Main(GetScene())) {
    camera->clear = Camera::Clear::kSolidColor;
    camera->cullingMask = _cullingMask;
    auto* finish = camera->Owner().Get<PostProcessVolume>();
    if (!finish) finish = GetScene().Find<PostProcessVolume>();
    if (finish) finish->SetEnabled(false);
  }
  for (const Ref<Object>& student : _studants) {
    if (student && !student->Get<Senpai>()) student->SetActive(false);
  }
}

void GameOver::HoldCamera() {
  if (_player) {
    if (auto* controller = _player->Get<PkyController>()) controller->SetEnabled(false);
  }
  if (_freeLook) _freeLook->SetActive(false);

  const bool femaleSenpai = MainMenu::Chapter == MainMenu::kCustomMode && FemaleSenpai::isFemaleSenpai;
  const Ref<Object>& look = inPlayer ? _playerLook : femaleSenpai ? _femaleSenpaiLook : _senpaiLook;
  const Ref<Object>& spot = inPlayer ? _playerFWD : femaleSenpai ? _femaleSenpaiFWD : _senpaiFWD;
  Camera* camera = Camera::Main(GetScene());
  if (!camera || !look || !spot) return;
  Object& view = camera->Owner();
  const Vec3 target = spot->Position();
  Vec3 from = view.Position();
  if (Distance(from, target) > kLongestGlide) from = target + Normalized(from - target) * kLongestGlide;
  view.SetPosition(Lerp(from, target, std::clamp(DeltaTime() * kCameraGlide, 0.0f, 1.0f)));
  view.LookAt(look->Position());
}

// Nothing on stage may carry on with what it was doing, not even those already hidden.
void GameOver::HoldPoses() {
  if (_player) {
    if (auto* animator = _player->Get<Animator>()) {
      for (std::string_view flag : kPlayerStill) animator->SetBool(flag, false);
    }
  }
  for (const Ref<Object>& student : _studants) {
    if (!student) continue;
    auto* animator = student->Get<Animator>();
    if (!animator) continue;
    animator->SetFloat("Move", 0);
    animator->SetBool("Hi", false);
    animator->SetBool("Compliment", false);
    animator->SetBool("Scary", true);
    animator->SetBool("Sit", false);
  }
}

}  // namespace game
