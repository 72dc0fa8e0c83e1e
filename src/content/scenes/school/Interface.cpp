#include "content/scenes/school/Interface.h"

#include "content/Palette.h"
#include "content/scenes/school/Talk.h"
#include "content/sounds/Voices.h"
#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/GameOver.h"
#include "game/frame/MessageManager.h"
#include "game/player/PlayerFOV.h"
#include "game/player/PlayerRaycast.h"
#include "game/player/Prompt.h"
#include "game/player/PromptLook.h"
#include "game/students/TalkNpc.h"

namespace content {
namespace {

// In her own space: the conversation is seen over her right shoulder.
constexpr Vec3 kOverHerShoulder{0.75f, 1.6f, -1.25f};
// The game over's shots, each in its character's own space: him from just ahead, then her.
constexpr Vec3 kSenpaiShot{0.3f, 1.5f, 1.5f};
constexpr Vec3 kPlayerShot{0.45f, 1.1f, 2.3f};
constexpr Vec3 kPlayerShotLook{0, 0.75f, 0};
// Once the school falls away, only the two of them are drawn, on a dusky plum.
constexpr int kStageLayer = game::layer::kCharacter;
constexpr Color kStageColour = Rgb(0x3A1F45);

struct TalkKit {
  ui::ConversationDisplay panel;
  Label& subtitle;
  Object& camera;
  OrbitRig* rig;
};

// Her voice for each of the three ways that she speaks.
struct HerVoices {
  std::vector<AudioClipPtr> toClassmate, toSenpai, toRival;
};

talk::Role RoleOf(School& school, const Student& student) {
  if (&student == &school.senpai || &student == &school.femaleSenpai) return talk::Role::kSenpai;
  const Student* rivals[] = {&school.sakura, &school.dav, &school.arisu, &school.customRival};
  for (const Student* rival : rivals) {
    if (&student == rival) return talk::Role::kRival;
  }
  return talk::Role::kClassmate;
}

AudioSource& AddVoice(School& school) {
  if (school.voice) return *school.voice;
  Object& speaker = school.scene->Create("Voice");
  speaker.SetTag(game::tag::kVoiceSource);
  school.voice = &speaker.Add<AudioSource>();
  return *school.voice;
}

// Her reach around her feet, checked against walls from her eyes, and the meter that holding fills.
void AddTargeting(School& school) {
  Object& player = *school.player.root;
  auto& sight = player.GetOrAdd<game::PlayerFOV>();
  sight.defaultMask = game::layer::kSightMask;
  auto& reach = player.GetOrAdd<game::PlayerRaycast>();
  reach._interactLayer = MaskOf(game::layer::kInteract);
  reach._playerFov = sight;
  school.managers->GetOrAdd<game::Prompt>();
}

// One prompt over the student, and one on the bone by which her body would be lifted.
void AddPrompts(const Student& student) {
  auto& look = student.root->GetOrAdd<game::PromptLook>();
  look._promptTemplate = ui::PromptTemplate();
  look._triangleTemplate = ui::MarkerTemplate();
  if (!student.body.spine2) return;
  auto& bone = student.body.spine2->GetOrAdd<game::PromptLook>();
  bone.notStudant = true;
  bone._promptTemplate = ui::PromptTemplate("", "Y");
  bone._triangleTemplate = ui::MarkerTemplate();
}

void AddTalk(School& school, const Student& student, const TalkKit& kit, const HerVoices& her) {
  const talk::Role role = RoleOf(school, student);
  const talk::HerLines& lines = talk::LinesFor(role);
  const talk::Replies& replies = talk::RepliesOf(student.person->name);

  auto& talk = student.root->GetOrAdd<game::TalkNpc>();
  talk.PlayerSentences.assign(lines.begin(), lines.end());
  talk.NpcSentences.assign(replies.begin(), replies.end());
  talk._text = kit.subtitle;
  talk._choosePanel = kit.panel.panel;
  talk._sliderTime = kit.panel.timer;
  talk._camPosition = kit.camera;
  talk._freeLook = kit.rig;
  talk._head = student.body.head;
  talk._rovizVoiceLines = role == talk::Role::kSenpai  ? her.toSenpai
                          : role == talk::Role::kRival ? her.toRival
                                                       : her.toClassmate;
  talk._npcVoiceLines = VoiceLines(TimbreOf(student.person->name, student.person->IsBoy()), replies);
}

// The walkable scene has made the panel already, for the config to show the choices' pictures on.
ui::ConversationDisplay ConversationPanel(School& school) {
  const Ref<Object>& choices = school.config->_talkUI;
  if (!choices || !choices->Parent()) {
    const ui::ConversationDisplay made = ui::AddConversationPanel(*school.canvas);
    school.config->_talkUI = made.choices;
    return made;
  }
  Object& panel = *choices->Parent();
  return {panel, *choices, *panel.GetInChildren<Slider>()};
}

void AddConversations(School& school) {
  const TalkKit kit{ConversationPanel(school), ui::AddSubtitle(*school.canvas),
                    school.player.root->AddChild("ConversationCamera", kOverHerShoulder), school.rig};
  const Timbre herTimbre = TimbreOf(roster::Roviz().name);
  const HerVoices her{VoiceLines(herTimbre, talk::LinesFor(talk::Role::kClassmate)),
                      VoiceLines(herTimbre, talk::LinesFor(talk::Role::kSenpai)),
                      VoiceLines(herTimbre, talk::LinesFor(talk::Role::kRival))};
  for (Student* student : school.Everyone()) {
    AddPrompts(*student);
    AddTalk(school, *student, kit, her);
  }
}

// Above the rest of the display, so that the game over's lines show when the rest is gone.
void AddFeed(School& school) {
  const ui::FeedDisplay feed = ui::AddMessageFeed(*school.canvas);
  auto& messages = feed.panel.Add<game::MessageManager>();
  messages.chatPanel = feed.panel;
  messages.textObject = feed.line;
}

// Only what the stage layer holds is drawn once the world falls away: the two of them.
void LiftOntoStage(Object& character) {
  for (Object* child : character.Children()) {
    if (child->Get<Renderable>() && !child->Get<Collider>()) child->SetLayer(kStageLayer);
    LiftOntoStage(*child);
  }
}

void AimShot(game::GameOver& over, const Student& senpai, bool female) {
  if (!senpai.root) return;
  LiftOntoStage(*senpai.root);
  Object& spot = senpai.root->AddChild("GameOverShot", kSenpaiShot);
  (female ? over._femaleSenpaiFWD : over._senpaiFWD) = spot;
  (female ? over._femaleSenpaiLook : over._senpaiLook) = senpai.body.head;
}

void AddGameOver(School& school) {
  Object& stage = school.scene->Create("GameOver");
  auto& over = stage.Add<game::GameOver>();
  const Ref<game::GameOver> ref{over};
  over._gameOverMenu = ui::AddGameOverPanel(
      *school.canvas, [ref] { ref->ResetDay(); }, [ref] { ref->GoToMainMenu(); });

  Object& player = *school.player.root;
  over._player = player;
  LiftOntoStage(player);
  over._playerFWD = player.AddChild("GameOverShot", kPlayerShot);
  over._playerLook = player.AddChild("GameOverLook", kPlayerShotLook);
  AimShot(over, school.senpai, false);
  AimShot(over, school.femaleSenpai, true);

  if (school.rig) over._freeLook = school.rig->Owner();
  over._cullingMask = MaskOf(kStageLayer);
  if (school.camera) school.camera->background = kStageColour;
  over._soundtrack = school.music;
  over.AvAudioSource = school.voice;
  over._rovizVoiceLines =
      VoiceLines(TimbreOf(roster::Roviz().name),
                 std::vector<std::string_view>{game::GameOver::kProtest, game::GameOver::kDespair});
  over._disable = {ui::HudRoot(*school.canvas), school.canvas->Require<Canvas>().Container()};
  if (school.touchControls) over._disable.emplace_back(school.touchControls);
  school.gameOver = &over;
}

}  // namespace

void AddInterface(School& school) {
  AddVoice(school);
  AddTargeting(school);
  AddConversations(school);
  AddFeed(school);
  AddGameOver(school);
}

}  // namespace content
