#include "content/scenes/school/Interface.h"

#include "content/characters/Roster.h"
#include "content/sounds/Voices.h"
#include "content/widgets/Hud.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/GameOver.h"
#include "game/frame/MessageManager.h"
#include "game/frame/RivalScript.h"
#include "game/player/PlayerFOV.h"
#include "game/player/PlayerRaycast.h"
#include "game/player/Prompt.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"

namespace content {
namespace {

// Her lines and everyone's replies are entries of this table, such as "Kenta.Hi" and "Roviz.Senpai.Bye".
constexpr std::string_view kTalkTable = "StudentTalk";
constexpr std::string_view kHer = "Roviz";
constexpr std::string_view kToSenpai = "Roviz.Senpai";
constexpr std::string_view kToRival = "Roviz.Rival";
constexpr std::string_view kChoices[] = {"Hi", "Compliment", "Follow", "Bye", "Repeat"};
constexpr std::size_t kHerChoiceCount = 4;
// The language in which every line is written first: a line there is a line in every language.
constexpr std::string_view kFirstLanguage = "en";

// In her own space: every conversation is seen over her right shoulder, with the student's face ahead.
constexpr Vec3 kOverHerShoulder{0.75f, 1.6f, -1.25f};
// The game over's shots, each in its character's own space: him from just ahead, then her.
constexpr Vec3 kSenpaiShot{0.3f, 1.5f, 1.5f};
constexpr Vec3 kPlayerShot{0.45f, 1.1f, 2.3f};
constexpr Vec3 kPlayerShotLook{0, 0.75f, 0};
// Once the school falls away, only the two of them are drawn, on a dusky plum.
constexpr int kStageLayer = game::layer::kCharacter;
constexpr Color kStageColour = Rgb(0x3A1F45);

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
  if (school.rig) over._freeLook = school.rig->Owner();
  over._cullingMask = MaskOf(kStageLayer);
  if (school.camera) school.camera->background = kStageColour;
  over._soundtrack = school.music;
  over.AvAudioSource = school.voice;
  over._rovizVoiceLines = VoiceLines(
      TimbreOf(kHer), std::vector<std::string_view>{game::GameOver::kProtest, game::GameOver::kDespair});
  over._disable = {ui::HudRoot(*school.canvas), school.canvas->Require<Canvas>().Container()};
  if (school.touchControls) over._disable.emplace_back(school.touchControls);
  school.gameOver = &over;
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

const Person* PersonNamed(std::string_view name) {
  for (const Person* lead : {&roster::Haruto(), &roster::FemaleSenpai(), &roster::Sakura(), &roster::Dav(),
                             &roster::Arisu(), &roster::CustomRival()}) {
    if (lead->name == name) return lead;
  }
  for (const Person& classmate : roster::Classmates()) {
    if (classmate.name == name) return &classmate;
  }
  return nullptr;
}

// The lines of `who` in the table, in the player's language, or none when they have no words of their own.
std::vector<std::string> OwnLines(Localization& texts, std::string_view who, std::size_t count) {
  std::vector<std::string> lines;
  for (std::size_t choice = 0; choice < count; ++choice) {
    const std::string entry = std::string{who} + "." + std::string{kChoices[choice]};
    if (!texts.Has(kFirstLanguage, kTalkTable, entry)) return {};
    lines.push_back(texts.Get(kTalkTable, entry));
  }
  return lines;
}

// She is tongue-tied with her senpai and sweetly cold to a rival; everyone who has words of their own answers
// with them.
void GiveOwnWords(game::TalkNpc& talk) {
  auto& texts = talk.GetScene().Use<Localization>();
  const Object& student = talk.Owner();
  const std::string_view toThem = student.Get<game::Senpai>()        ? kToSenpai
                                  : student.Get<game::RivalScript>() ? kToRival
                                                                     : kHer;
  if (std::vector<std::string> hers = OwnLines(texts, toThem, kHerChoiceCount); !hers.empty()) {
    talk._rovizVoiceLines = VoiceLines(TimbreOf(kHer), hers);
    talk.PlayerSentences = std::move(hers);
  }
  const auto* routine = student.Get<game::NpcMain>();
  const Person* person = routine ? PersonNamed(routine->_name) : nullptr;
  if (!person) return;
  if (std::vector<std::string> replies = OwnLines(texts, person->name, std::size(kChoices));
      !replies.empty()) {
    talk._npcVoiceLines = VoiceLines(TimbreOf(person->name, person->IsBoy()), replies);
    talk.NpcSentences = std::move(replies);
  }
}

void AimShot(game::GameOver& over, const Student& senpai, bool female) {
  if (!senpai.root) return;
  LiftOntoStage(*senpai.root);
  Object& spot = senpai.root->AddChild("GameOverShot", kSenpaiShot);
  (female ? over._femaleSenpaiFWD : over._senpaiFWD) = spot;
  (female ? over._femaleSenpaiLook : over._senpaiLook) = senpai.body.head;
}

}  // namespace

void AddInterface(School& school) {
  AddVoice(school);
  AddTargeting(school);
  AddFeed(school);
  AddGameOver(school);
}

void AddStudentInterface(School& school) {
  const ui::ConversationDisplay panel = ConversationPanel(school);
  Label& subtitle = ui::AddSubtitle(*school.canvas);
  Object& shot = school.player.root->AddChild("ConversationShot", kOverHerShoulder);
  // The rivals wait inactive for their chapter, so every conversation is looked for, shown or not.
  for (Component* component : school.scene->AllOf(TypeOf<game::TalkNpc>())) {
    auto& talk = static_cast<game::TalkNpc&>(*component);
    talk._text = subtitle;
    talk._choosePanel = panel.panel;
    talk._sliderTime = panel.timer;
    talk._camPosition = shot;
    if (!talk._freeLook) talk._freeLook = school.rig;
    GiveOwnWords(talk);
  }
  if (school.gameOver) {
    AimShot(*school.gameOver, school.senpai, false);
    AimShot(*school.gameOver, school.femaleSenpai, true);
  }
}

}  // namespace content
