/*
 * Builds six tableaus, one staging function apiece, along with the suspect, a dusk light and the
 * interface, and hands them to one PoliceManager through its fields. BuildPoliceScene makes the
 * manager early, since the later steps fill it in. The tableaus are built up front and just the
 * arrival is left active. Five of them carry a drifting camera of their own, while the arrest
 * relies on the camera that BuildPoliceScene creates. The three verdict tableaus are laid out
 * around kVerdict, where the one suspect stands, so moving that spot moves them together.
 */
#include "content/scenes/police/PoliceScene.h"

#include "content/campus/Campus.h"
#include "content/characters/PlayerLook.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/scenes/police/PoliceProps.h"
#include "content/sounds/Soundscape.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Announcement.h"
#include "game/customisation/SetCursorPC.h"
#include "game/murder/PoliceManager.h"

namespace content {
namespace {

using game::PoliceManager;

constexpr std::string_view kTable = "PoliceTable";
constexpr float kFieldOfView = 42;
// Roviz hears the verdict on the path between the gate and the school, facing the gate.
constexpr Spot kVerdict{{plan::kAxis, 0, -18}, 180};

// A camera that drifts from one place to another for as long as its tableau is likely to be shown.
void AddShot(Object& tableau, const Vec3& from, const Vec3& to, const Vec3& subject) {
  constexpr float kDriftSeconds = 6;
  Object& eye = tableau.AddChild("Shot", from);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.depth = 1;
  // The aim is worked out for the two ends alone and the turn between them is eased, so the
  // subject is squarely in view at the start and the finish. Ends close together keep it so in
  // between: the arrival's camera goes just from z -27 to -25.6.
  const auto facing = [&](const Vec3& place) { return EulerAngles(LookRotation(subject - place)); };
  AnimationClip drift{"Drift", kDriftSeconds};
  drift.Move("", {{0, from}, {kDriftSeconds, to}}, Ease::kOut)
      .Turn("", {{0, facing(from)}, {kDriftSeconds, facing(to)}}, Ease::kOut);
  eye.Add<Animator>(PlayOnShow(drift.Share()));
}

void AddActor(Object& tableau, const Person& person, const Spot& spot, std::string_view gesture,
              FaceShape face) {
  Object& root = tableau.AddChild(std::string{person.name}, spot.position);
  const Character body = BuildCharacter(root, person.look);
  // Anyone in another outfit stays as BuildCharacter made them.
  if (person.look.outfit == Outfit::kSchoolUniform) WearSchoolUniform(body, person.look);
  root.SetLocalRotation(Euler(0, spot.yaw, 0));
  body.animator->SetController(ActorController(gesture));
  body.face->SetBlendShapeWeight(face, 100);
}

// The same two officers appear in all six tableaus, built anew under each, so PoliceOfficers()
// must hold at least two people.
void AddOfficers(Object& tableau, const Spot& first, std::string_view firstGesture, const Spot& second,
                 std::string_view secondGesture) {
  AddActor(tableau, roster::PoliceOfficers()[0], first, firstGesture, kSerious);
  AddActor(tableau, roster::PoliceOfficers()[1], second, secondGesture, kSerious);
}

void StageArrival(Object& tableau) {
  AddPatrolCar(tableau, {{-6.3f, 0, -19.2f}, -35});
  AddPatrolCar(tableau, {{-1.6f, 0, -17.4f}, 50});
  AddOfficers(tableau, {{-4.2f, 0, -21}, 25}, "Point", {{-3, 0, -20.6f}, 215}, "Call");
  AddShot(tableau, {-4.6f, 1.2f, -27}, {-4, 1.5f, -25.6f}, {-4, 1.6f, -17});
  AddSound(tableau, Sfx::kSiren, 0.4f).playOnAwake = true;
}

void StageBodiesFound(Object& tableau) {
  // The posts are listed in the order the tape runs: along one side, across the far end at z -11
  // and back down the other. The body and both officers stand within them, and the two onlookers,
  // at z -10.3, just beyond the far tape.
  AddCordon(tableau, {{-6.4f, 0, -15.4f}, {-6.4f, 0, -11}, {-1.6f, 0, -11}, {-1.6f, 0, -15.4f}});
  AddCoveredBody(tableau, {{-4.2f, 0, -13.9f}, 70});
  AddOfficers(tableau, {{-4.4f, 0, -12.9f}, 165}, "Kneel", {{-2.7f, 0, -13}, 220}, "TakeNotes");
  AddActor(tableau, roster::Townsfolk()[1], {{-5.3f, 0, -10.3f}, 165}, "Cry", kSad);
  AddActor(tableau, roster::Townsfolk()[2], {{-3.4f, 0, -10.3f}, 190}, "Surprised", kShock);
  AddShot(tableau, {-5.2f, 2.1f, -18.4f}, {-4.4f, 1.7f, -17.6f}, {-4, 0.55f, -13});
}

void StageStudentsVanished(Object& tableau) {
  AddLostBag(tableau, {{38.7f, 0, 5.6f}, -110});
  // Three posts in one line at x 39.5. The bag, at x 38.7, and both officers are on the near side
  // of it, facing the camera's track at x 35.4.
  AddCordon(tableau, {{39.5f, 0, 3.2f}, {39.5f, 0, 6}, {39.5f, 0, 8.8f}});
  AddOfficers(tableau, {{38.9f, 0, 7.2f}, 75}, "Point", {{38.6f, 0, 4.5f}, -25}, "Think");
  AddShot(tableau, {35.4f, 1.5f, 2.6f}, {35.4f, 1.3f, 3.6f}, {39, 0.75f, 6});
}

// Behind her in all three of the verdict's tableaus.
void AddWaitingCar(Object& tableau) { AddPatrolCar(tableau, {kVerdict.At({0.6f, 0, -3.4f}), 75}); }

// Places here are offsets from kVerdict, but the yaws are not: they are measured in the tableau's
// own frame. As kVerdict is turned by 180, an offset of 1.15 in x lands at 1.15 below the axis,
// and that officer's yaw of 80 then points him back toward +x, at her.
void StageFingerprints(Object& tableau) {
  AddWaitingCar(tableau);
  AddOfficers(tableau, {kVerdict.At({1.15f, 0, 0.25f}), 80}, "Point", {kVerdict.At({-1.1f, 0, -0.3f}), 235},
              "ArmsCrossed");
  AddShot(tableau, kVerdict.At({0, 1.25f, 3.6f}), kVerdict.At({0, 1.25f, 2.6f}), kVerdict.At({0, 1, 0}));
  AddSound(tableau, Sfx::kSting, 0.6f).playOnAwake = true;
}

void StageNoWeapon(Object& tableau) {
  AddWaitingCar(tableau);
  // The officers stand well behind her and are turned toward each other, as if conferring, while
  // the shot stays on her.
  AddOfficers(tableau, {kVerdict.At({1.9f, 0, -1.7f}), 110}, "Shrug", {kVerdict.At({0.9f, 0, -1.9f}), 255},
              "ShakeHead");
  AddShot(tableau, kVerdict.At({-0.5f, 1.3f, 2.9f}), kVerdict.At({-0.3f, 1.3f, 2.1f}),
          kVerdict.At({0.1f, 1.1f, 0}));
}

// Seen from above, by the scene's own camera.
void StageArrest(Object& tableau) {
  AddWaitingCar(tableau);
  // One officer on either side of her and a little behind, with yaws 40 degrees to each side of
  // her own 180, so that both are turned in toward her.
  AddOfficers(tableau, {kVerdict.At({0.85f, 0, -0.35f}), 140}, "HandsOnHips",
              {kVerdict.At({-0.85f, 0, -0.35f}), 220}, "TakeNotes");
}

void AddTableaus(Scene& scene, PoliceManager& manager) {
  // The position in this list is the tableau's number and its slot in Scenes, so the order must
  // agree with PoliceManager's own numbering. A count raised without a staging to match would
  // leave a null entry for the loop to call.
  constexpr void (*kStagings[PoliceManager::kTableauCount])(Object&) = {
      StageArrival, StageBodiesFound, StageStudentsVanished, StageFingerprints, StageNoWeapon, StageArrest};
  for (int index = 0; index < PoliceManager::kTableauCount; ++index) {
    Object& tableau = scene.Create("Tableau" + std::to_string(index));
    kStagings[index](tableau);
    tableau.SetActive(index == PoliceManager::kArrival);
    manager.Scenes[index] = tableau;
  }
}

// She is made once, outside the tableaus, because three of them share her. She starts hidden, and
// the manager gets hold of her as its Player.
Object& AddSuspect(Scene& scene) {
  Object& root = scene.Create("Roviz", kVerdict.position);
  const Character body = BuildRoviz(root);
  root.SetLocalRotation(Euler(0, kVerdict.yaw, 0));
  body.animator->SetController(ActorController("Sad"));
  root.SetActive(false);
  return root;
}

// A card at the side, hidden at first. Returns the column within it.
Object& AddChoices(Object& canvas, std::string name) {
  Object& panel = ui::AddPanel(canvas, std::move(name), At(anchor::kRight, {-48, -20}, {320, 196}));
  panel.SetActive(false);
  // The verdict, which an ad waits to let her read.
  panel.Add<Announcement>().kind = Announcement::Kind::kResult;
  return ui::AddColumn(panel, Fill(24), 16);
}

void AddInterface(Scene& scene, PoliceManager& manager) {
  Object& canvas = ui::AddCanvas(scene);
  // The arrival's title and each finding go by in turn: no ad comes up over them.
  manager.header = ui::AddTitle(canvas, Tr(kTable, "The police have arrived")).Owner();
  manager.header->Add<Announcement>();

  Label& findings =
      ui::AddLabel(canvas, {}, At(anchor::kBottom, {0, 36}, {1120, 96}), ui::Resized(ui::kCaption, 36));
  findings.Owner().SetActive(false);
  findings.Owner().Add<Announcement>();
  manager.text = findings;

  // The buttons are pressed long after this function has returned, so their callbacks keep their
  // own copy of this handle.
  const Ref<PoliceManager> police = manager;
  const auto toMenu = [police] { police->BackMainMenu(); };
  Object& cleared = AddChoices(canvas, "ContinueScreen");
  ui::AddButton(
      cleared, Tr(kTable, "Continue"), [police] { police->ContinueButton(); }, ui::kLine, ui::Look::kPrimary);
  ui::AddButton(cleared, Tr(kTable, "Main menu"), toMenu);
  // AddChoices returned the column, but the hidden object is the card around it, so the manager is
  // given the parent.
  manager.ContinueScreen = cleared.Parent();

  Object& arrested = AddChoices(canvas, "GameOverScreen");
  ui::AddLabel(arrested, Tr(kTable, "Game over"), ui::kLine, ui::Tinted(ui::kHeading, ui::kCrimson));
  ui::AddButton(arrested, Tr(kTable, "Main menu"), toMenu, ui::kLine, ui::Look::kPrimary);
  manager.GameOverScreen = arrested.Parent();
  ui::AddFadeFromBlack(canvas);
}

void AddDusk(Scene& scene) {
  Object& sun = scene.Create("Sun");
  // A pitch of 16 degrees keeps the sun low, and the colour is a warm orange.
  sun.SetRotation(Euler(16, 40, 0));
  sun.Add<Light>().color = Rgb(0xFFC49A);
}

}  // namespace

SceneBuild BuildPoliceScene(Scene& scene) {
  AddCampus(scene);
  AddDusk(scene);
  AddMusic(scene, Track::kPolice);

  Object& root = scene.Create("PoliceManager");
  root.Add<game::SetCursorPC>();
  auto& manager = root.Add<PoliceManager>();
  // On the gate side of her and above head height: 2.35 in front of kVerdict is z -20.35.
  Object& eye = scene.Create("Camera", kVerdict.At({0, 3.1f, 2.35f}));
  eye.Add<Camera>().fieldOfView = kFieldOfView;
  manager._camera = eye;
  manager.Player = AddSuspect(scene);
  AddTableaus(scene, manager);
  AddInterface(scene, manager);
  // Nothing above suspends, so this statement is what makes the function a coroutine that yields a
  // SceneBuild.
  co_return;
}

}  // namespace content
