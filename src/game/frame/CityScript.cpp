#include "game/frame/CityScript.h"

#include "engine/core/SceneLoader.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/Tags.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GoToHome.h"

namespace game {
namespace {

constexpr std::string_view kLoadingScene = "LoadingScene";
constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kTable = "City";

// One way of walking the street.
struct Direction {
  std::vector<Ref<Object>> CityScript::*start;
  std::vector<Ref<Object>> CityScript::*goal;
  std::string_view dayPhase;
  std::string_view goalText;
};

constexpr Direction kMorning{&CityScript::Home, &CityScript::Train, phase::kBeforeClass, "Going to school"};
constexpr Direction kEvening{&CityScript::Train, &CityScript::Home, phase::kAfterSchool, "Going home"};

}  // namespace

void CityScript::Start() {
  player = GetScene().FindWithTag(tag::kPlayer);
  const Direction& way = GoToHome::GoHome ? kEvening : kMorning;
  const std::vector<Ref<Object>>& start = this->*way.start;
  if (player) PlacePlayer(*start[0], *start[1]);
  target = (this->*way.goal)[0];
  // The hour comes first, so that the goal line is the last word on the screen.
  if (dayCycle) dayCycle->ChangeTime(way.dayPhase);
  if (_textGo) _textGo->SetText(Tr(kTable, way.goalText));
}

// The arrow eases toward its goal rather than snapping to it.
void CityScript::Update() {
  if (!_arrow || !target) return;
  const Quat toGoal = LookRotation(target->Position() - _arrow->Position());
  _arrow->SetRotation(Slerp(_arrow->Rotation(), toGoal, rotationSpeed * DeltaTime()));
}

// Only the morning's train takes her anywhere: in the evening she has just got off it.
void CityScript::OnTriggerEnter(Collider& other) {
  if (!other.Owner().HasTag(tag::kPlayer) || GoToHome::GoHome) return;
  LoadScene();
}

void CityScript::LoadScene() {
  auto& loader = Use<SceneLoader>();
  if (GoToHome::GoHome) {
    GoToHome::GoHome = false;
    loader.Load(kMainMenu);
    return;
  }
  // The loading screen takes her on to school.
  loader.Load(kLoadingScene);
}

void CityScript::PlacePlayer(const Object& stand, const Object& look) {
  player->SetPosition(stand.Position());
  player->LookAt(look.Position());
}

}  // namespace game
