#include "content/scenes/school/Students.h"

#include <array>
#include <string>

#include "content/characters/Character.h"
#include "content/characters/FarFigure.h"
#include "content/characters/PlayerLook.h"
#include "content/characters/Ragdoll.h"
#include "content/clips/Controllers.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/Soundscape.h"
#include "content/sounds/Voices.h"
#include "content/widgets/Prompts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/LodGroup.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GameOver.h"
#include "game/frame/RivalScript.h"
#include "game/murder/Carry.h"
#include "game/murder/HipsNpc.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PullRagdoll.h"
#include "game/player/PromptLook.h"
#include "game/students/NpcFov.h"
#include "game/students/NpcHeadIk.h"
#include "game/students/NpcMain.h"
#include "game/students/OptimizeNpc.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"

namespace content {
namespace {

// The ways of standing among friends, 1 to 3, taken in turn by those who are not one of the leads.
constexpr std::array<float, 4> kClassmateManners{1, 2, 3, 2};

// Metres. The body that the player and the camera bump into.
constexpr float kBodyRadius = 0.25f;
constexpr float kBodyHeight = 1.5f;
// The volume behind her back from which a knife takes her unawares, in her own frame.
constexpr Vec3 kRearSize{0.9f, 1.6f, 1.0f};
constexpr Vec3 kRearCentre{0, 0.8f, -0.8f};
// Her eyes, and how far and how wide they see: never farther than she is drawn.
constexpr Vec3 kEyes{0, 1.45f, 0.08f};
constexpr float kSightRange = 9;
constexpr float kSightAngle = 110;
// Where the camera stands while she talks with the player, in the student's own frame.
constexpr Vec3 kTalkCamera{1.5f, 1.5f, 1.3f};

constexpr float kKilograms = 45;
// Metres per second: the first stretch of the morning, and how quickly she gets up to speed.
constexpr float kFirstPace = 1.2f;
constexpr float kAcceleration = 6;
// Metres short of a stop where she comes to rest.
constexpr float kStoppingDistance = 0.05f;
constexpr float kScreamVolume = 0.8f;

// The gate is wide, so those who go home spread along it rather than queue for one spot.
constexpr std::array<float, 5> kExitSpread{-2, 2, 0, -1, 1};

Object& AddPoint(Object& parent, std::string name, const Vec3& position) {
  return parent.AddChild(std::move(name), position);
}

// The places of one student's day, under one object that bears their name.
void GiveDay(game::NpcMain& routine, Scene& scene, const spots::StudentDay& day, Object& exit) {
  Object& places = scene.Create(routine._name + " Day");
  routine.WayPoints = {&exit};
  for (std::size_t stop = 0; stop < day.route.size(); ++stop) {
    routine.WayPoints.emplace_back(&AddPoint(places, "Stop " + std::to_string(stop + 1), day.route[stop]));
  }
  routine._lookAtGroup = &AddPoint(places, "Friends", day.chatLook);
  routine._desk = &AddPoint(places, "Seat", day.desk);
  routine._lunchPosition = &AddPoint(places, "Lunch", day.lunch);
  routine._lunchLookAt = &AddPoint(places, "LunchView", day.lunchLook);
}

void GiveEyes(Object& root) {
  auto& eyes = root.Add<game::NpcFov>();
  eyes.radius = kSightRange;
  eyes.angle = kSightAngle;
  eyes._head = &root.AddChild("Eyes", kEyes);
  eyes.targetPlayerMask = MaskOf(game::layer::kPlayer);
  eyes.DefaultMask = game::layer::kSightMask;
  eyes.targetBodyMask = MaskOf(game::layer::kBody);
}

// What she says is given by the conversation; here is only whom it frames.
void GiveTalk(Object& root, const Character& body, const StudentSetting& setting) {
  auto& talk = root.Add<game::TalkNpc>();
  talk._head = body.head;
  talk._freeLook = setting.rig;
}

// What makes her a victim, and later a body that can be found, dragged and carried.
void GiveBody(Object& root, const Person& person, const Character& body, const StudentSetting& setting) {
  auto& victim = root.Add<game::KillScriptSolo>();
  victim.Player = setting.player;
  victim._audioClips = Screams(TimbreOf(person.name, person.IsBoy()));
  victim._audioClips.push_back(Sound(Sfx::kKill));
  auto& voice = root.Add<AudioSource>();
  voice.positional = true;
  voice.volume = kScreamVolume;
  victim._audio = voice;
  Object& spray = AddBloodSpray(*body.spine2);
  spray.SetActive(false);
  victim._bloodSpray = spray;
  Object& chainsawSpray = AddChainsawSpray(*body.spine2);
  chainsawSpray.SetActive(false);
  victim._chainsawBloodSpray = chainsawSpray;
  victim._brokenHeart = MakeBrokenHeart;

  root.Add<game::Carry>();
  auto& drag = root.Add<game::PullRagdoll>();
  drag.PlayerRighthand = setting.playerRightHand;
  drag.BloodPoolTemplate = MakeBloodPool;
  body.hips->Add<game::HipsNpc>();
}

void GivePrompts(Object& root, const Character& body) {
  auto& prompt = root.Add<game::PromptLook>();
  prompt._promptTemplate = ui::PromptTemplate();
  prompt._triangleTemplate = ui::MarkerTemplate();
  auto& carry = body.spine2->Add<game::PromptLook>();
  carry._promptTemplate = ui::PromptTemplate("", "Y");
  carry._triangleTemplate = ui::MarkerTemplate();
  carry.notStudant = true;
}

void MakeSenpai(const Student& student, game::GameOver* gameOver) {
  student.root->Add<game::Senpai>()._gameOver = gameOver;
}

void MakeRival(const Student& student, game::ChapterManager* chapter) {
  student.root->Add<game::RivalScript>().chapterManager = chapter;
  student.root->SetActive(false);
}

}  // namespace

Student AddStudent(Scene& scene, const Person& person, const spots::StudentDay& day, float chatManner,
                   const StudentSetting& setting) {
  Object& root = scene.Create(std::string{person.name}, day.start.position);
  root.SetRotation(Euler(0, day.start.yaw, 0));
  root.SetTag(game::tag::kStudent);
  root.SetLayer(game::layer::kInteract);

  const Character body = BuildCharacter(root, person.look, setting.wardrobe);
  WearSchoolUniform(body, person.look);
  body.animator->SetController(StudentController(person.IsBoy()));
  root.Add<ClipPlayer>(KnifeClips()).SetEnabled(false);
  AddRagdoll(root, kKilograms);
  root.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * (kBodyHeight / 2));
  auto& rear = root.Add<BoxCollider>(kRearSize, kRearCentre);
  rear.isTrigger = true;
  // Only she can be behind a classmate for a kill; the crowd around need not be watched for it.
  rear.visitorLayers = MaskOf(game::layer::kPlayer);
  root.Add<LodGroup>().anchor = body.hips;
  AddFarFigure(body);

  auto& agent = root.Add<NavAgent>();
  agent.speed = kFirstPace;
  agent.acceleration = kAcceleration;
  agent.stoppingDistance = kStoppingDistance;

  auto& routine = root.Add<game::NpcMain>();
  routine._name = person.name;
  routine.Spine2 = body.spine2;
  routine._chatFloat = chatManner;
  routine.CarryPromptTemplate = ui::PromptTemplate("", "A");
  GiveDay(routine, scene, day, *setting.exit);

  GiveEyes(root);
  root.Add<game::NpcHeadIk>().lookObj = setting.playerHead;
  root.Add<game::OptimizeNpc>();
  GiveTalk(root, body, setting);
  GiveBody(root, person, body, setting);
  // After her voice, which the kill's screams find first.
  AddFootsteps(root);
  GivePrompts(root, body);
  return {&person, &root, body, &routine};
}

void AddStudents(School& school) {
  Scene& scene = *school.scene;
  // The day cycle is what sends them to their desks and on after each class.
  if (school.dayCycle) school.dayCycle->configGame = school.config;
  const auto& days = spots::StudentDays();
  Object& gate = scene.Create("Way Home");
  std::vector<Object*> exits;
  for (const float offset : kExitSpread) {
    exits.push_back(
        &AddPoint(gate, "Exit " + std::to_string(exits.size() + 1), spots::kExit + Vec3{offset, 0, 0}));
  }

  StudentSetting setting{.player = school.player.root,
                         .playerHead = school.player.body.head,
                         .playerRightHand = school.player.body.rightHand,
                         .rig = school.rig};
  std::size_t made = 0;
  const auto add = [&](const Person& person, int day, float chatManner, Wardrobe wardrobe = Wardrobe::kOwn) {
    setting.exit = exits[made++ % exits.size()];
    setting.wardrobe = wardrobe;
    return AddStudent(scene, person, days.at(static_cast<std::size_t>(day)), chatManner, setting);
  };

  school.senpai = add(roster::Haruto(), spots::kSenpaiDay, 1, Wardrobe::kEditable);
  MakeSenpai(school.senpai, school.gameOver);
  school.femaleSenpai = add(roster::FemaleSenpai(), spots::kSenpaiDay, 2, Wardrobe::kEditable);
  MakeSenpai(school.femaleSenpai, school.gameOver);
  school.femaleSenpai.root->SetActive(false);

  school.sakura = add(roster::Sakura(), spots::kSakuraDay, 1);
  school.dav = add(roster::Dav(), spots::kDavDay, 3);
  school.arisu = add(roster::Arisu(), spots::kArisuDay, 2);
  school.customRival = add(roster::CustomRival(), spots::kCustomRivalDay, 1, Wardrobe::kEditable);
  for (Student* rival : {&school.sakura, &school.dav, &school.arisu, &school.customRival}) {
    MakeRival(*rival, school.chapter);
  }

  const auto classmates = roster::Classmates();
  for (std::size_t number = 0; number < classmates.size(); ++number) {
    school.classmates.push_back(add(classmates[number], spots::kRinaDay + static_cast<int>(number),
                                    kClassmateManners[number % kClassmateManners.size()]));
  }
}

}  // namespace content
