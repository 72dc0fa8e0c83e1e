/*
 * Builds a scene in which the player walks up to someone who waits, and a staged talk then takes
 * over from the walking. BuildFinaleScene lays out the walkable world and its canvas first, since
 * the closing scene hangs its texts and card on that canvas. AddClosingScene puts KTAFinal on a
 * trigger volume and hands it the objects to switch off and on, the voices and a callback. For
 * each line the callback looks up a row of kBeats and poses both figures by it.
 */
#include "content/scenes/endings/FinaleScene.h"

#include "content/campus/Campus.h"
#include "content/characters/PlayerLook.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/clips/Staging.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/Volumes.h"
#include "content/scenes/common/Walkable.h"
#include "content/scenes/endings/EndingScreens.h"
#include "content/sounds/Soundscape.h"
#include "content/sounds/Voices.h"
#include "content/widgets/Hud.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/locale/Localization.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/chapters/KTAFinal.h"
#include "game/customisation/SetAchievement.h"
#include "game/customisation/SetCursorPC.h"
#include "game/frame/LookAtObject.h"

namespace content {
namespace {

using game::KTAFinal;

// Yaw 0 looks along +z, so she starts 13 units short of him and already facing his way.
constexpr Spot kStart{{37.6f, 0, -7}, 0};
// He faces her along the boardwalk, so the sea is on his left.
constexpr Spot kSenpaiSpot{{38.4f, 0, 6}, 180};
// Measured from his spot along the way he faces. He looks down -z from z = 6, so her figure stands
// at z = 4.95.
constexpr float kTalkingGap = 1.05f;
// As wide as the boardwalk, so that she cannot walk past him.
constexpr Volume kMeeting{{37.5f, 1, 6}, {5, 2, 5}};

// A gesture is the name of a bool in the actor's controller, and the face is the one blend shape
// shown with it.
struct Acting {
  std::string_view gesture;
  FaceShape face;
};

// What both do during one line, the listener as well as the speaker: in the first row she is shy
// and smiles while he stands idle and sad.
struct Beat {
  Acting roviz;
  Acting senpai;
};

// One for each line, and the last for the close.
constexpr Beat kBeats[KTAFinal::kLineCount + 1] = {
    {{"Shy", kGentleSmile}, {"Idle", kSad}},     {{"Listen", kGentleSmile}, {"Explain", kSad}},
    {{"Talk", kHappy}, {"Idle", kSerious}},      {{"Idle", kColdGlare}, {"Ask", kSerious}},
    {{"HandOnChest", kSad}, {"Idle", kSerious}}, {{"Idle", kColdGlare}, {"Surprised", kShock}},
    {{"Menace", kGrin}, {"Surprised", kShock}},  {{"Listen", kColdGlare}, {"ShakeHead", kSad}},
    {{"Ask", kGentleSmile}, {"Sad", kSad}},      {{"Listen", kHappy}, {"HandOnChest", kSad}},
    {{"Plead", kHappy}, {"Idle", kGentleSmile}}, {{"Kiss", kHappy}, {"Kiss", kGentleSmile}},
};

// One of the two in the closing scene.
class Actor {
 public:
  explicit Actor(const Character& body) : _animator(body.animator), _face(body.face) {}

  Object& Root() const { return _animator->Owner(); }

  // The old gesture is cleared before the new one is set, so that a repeated one stays on: he is
  // "Surprised" in two rows running, and in the other order the second call would switch it off.
  void Play(const Acting& acting) {
    _animator->SetBool(_gesture, false);
    _gesture = acting.gesture;
    _animator->SetBool(_gesture, true);
    // Goes through every shape, so nothing of the last face is left under the new one.
    for (int shape = 0; shape < kFaceShapeCount; ++shape)
      _face->SetBlendShapeWeight(shape, shape == acting.face ? 100 : 0);
  }

 private:
  Ref<Animator> _animator;
  Ref<SkinnedMeshRenderer> _face;
  // The gesture now playing. It is only a view, which holds because the names in kBeats are
  // literals that live as long as the program.
  std::string_view _gesture;
};

Character AddSenpai(Scene& scene) {
  Object& root = scene.Create("Senpai", kSenpaiSpot.position);
  const Character body = BuildCharacter(root, roster::Haruto().look);
  WearSchoolUniform(body, roster::Haruto().look);
  root.SetLocalRotation(Euler(0, kSenpaiSpot.yaw, 0));
  body.animator->SetController(ActorController("Wait"));
  return body;
}

// The player is put away when the talk begins, and this figure takes her place.
Character AddStandIn(Object& set) {
  // She needs no turn of her own: the set is unrotated, and yaw 0 already faces him.
  const Character body = BuildRoviz(set.AddChild("Roviz", kSenpaiSpot.At({0, 0, kTalkingGap})));
  body.animator->SetController(ActorController());
  return body;
}

// Looks out to sea past the two of them, and moves in a straight line for so many seconds.
Object& AddShot(Object& parent, std::string name, const Vec3& from, const Vec3& to, float seconds,
                int depth) {
  // Halfway between the two at chest height: with a gap of 1.05 that is 0.525 in front of him, at
  // z = 5.475.
  const Vec3 subject = kSenpaiSpot.At({0, 1.1f, kTalkingGap / 2});
  Object& eye = parent.AddChild(std::move(name), from);
  eye.LookAt(subject);
  // It keeps the two of them in the middle of the picture as it moves.
  eye.Add<game::LookAtObject>()._target = parent.AddChild(eye.Name() + "Subject", subject);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 38;
  camera.depth = depth;
  AnimationClip move{"Move", seconds};
  move.Move("", {{0, from}, {seconds, to}}, Ease::kOut);
  eye.Add<Animator>(PlayOnShow(move.Share()));
  return eye;
}

void AddVoices(KTAFinal& finale) {
  auto& texts = finale.Use<Localization>();
  for (int line = 0; line < KTAFinal::kLineCount; ++line) {
    const bool hers = line % 2 == 0;
    const std::string& text = texts.Get(KTAFinal::kTable, std::to_string(line + 1));
    // The speaker's name before the colon is read, not spoken.
    const AudioClipPtr voice =
        VoiceLine(TimbreOf(hers ? "Roviz" : "Haruto", !hers), text.substr(text.find(':') + 1));
    (hers ? finale._rovizVoiceLines : finale._senpaiVoiceLines).push_back(voice);
  }
  finale.AvAudioSource = finale.Owner().Add<AudioSource>();
}

// The button's callback outlives this call, so it keeps its own copy of the Ref.
Object& AddEndCard(Object& canvas, Ref<KTAFinal> finale) {
  Object& card = ui::AddGroup(canvas, "EndCard");
  card.SetActive(false);
  ui::AddTitle(card, Tr(KTAFinal::kTable, "Title"));
  ui::AddButton(
      card, Tr(KTAFinal::kTable, "Main menu"), [finale] { finale->Menu(); },
      At(anchor::kBottom, {0, 48}, {300, ui::kControlHeight}), ui::Look::kPrimary);
  card.Add<game::SetCursorPC>();
  auto& achievement = card.Add<game::SetAchievement>();
  achievement.AchievementName = "KillThemAllEndingACH";
  achievement.onStart = true;
  return card;
}

void AddClosingScene(const Walkable& walkable, Object& hint) {
  Scene& scene = *walkable.scene;
  auto& finale = AddTriggerVolume(scene, "Meeting", Flat(kMeeting.centre), kMeeting).Add<KTAFinal>();
  const Character senpai = AddSenpai(scene);

  // Her figure and both shots hang under this one object, so they stay out of sight while she can
  // still walk about, and the far shot cannot show unless the set does.
  Object& set = scene.Create("FinalCamera");
  const Character roviz = AddStandIn(set);
  AddShot(set, "TwoShot", {35.3f, 1.3f, 5.47f}, {36.1f, 1.25f, 5.47f}, 70, 1);
  set.SetActive(false);
  // Its depth of 2 puts it over the two-shot's 1, so the two-shot need not be switched off for the
  // cut.
  Object& farShot = AddShot(set, "FarShot", {46, 2.2f, 1}, {50, 3, -1.4f}, 14, 2);
  AddCherryPetals(farShot, {0, 2, 6}, {10, 2, 8});
  farShot.SetActive(false);

  // All that belongs to walking. The trigger volume is not among them, because it carries the
  // KTAFinal that runs the talk.
  finale.DisableObjects = {walkable.player.root, walkable.rig->Owner(), walkable.touchControls, hint};
  finale.CameraFinal = set;
  // In the box of the other endings' lines.
  finale._text = endings::AddSubtitleBox(*walkable.canvas);
  finale.EnableObjects = {farShot};
  finale._senpai = senpai.root;
  finale.DelayEnableObjects = {AddEndCard(*walkable.canvas, finale)};
  // Takes 0 to kLineCount inclusive, the last being the close; kBeats has just one row more than
  // there are lines, and the index is not checked. The callback owns both actors and is mutable
  // because Play remembers the gesture.
  finale.onLine = [her = Actor{roviz}, him = Actor{senpai}](int line) mutable {
    her.Play(kBeats[line].roviz);
    him.Play(kBeats[line].senpai);
    // The cut to the far shot hides her step.
    if (line == KTAFinal::kLineCount) her.Root().SetPosition(kSenpaiSpot.At({0, 0, staging::kKissGap}));
  };
  AddVoices(finale);
}

}  // namespace

// Nothing is yielded on the way, so the whole scene is built in one step; co_return is what makes
// this a coroutine.
SceneBuild BuildFinaleScene(Scene& scene) {
  const Walkable walkable = AddWalkable(scene, kStart, ui::TouchLayout::kNoButtons);
  AddCampus(scene);
  AddMusic(scene, Track::kDarkEnding);
  AddAmbience(scene, Ambience::kSea);
  AddClosingScene(walkable, ui::AddHintLine(*walkable.canvas, Tr(KTAFinal::kTable, "Hint")).Owner());
  ui::AddFadeFromBlack(*walkable.canvas, 0.3f, 1.5f);
  co_return;
}

}  // namespace content
