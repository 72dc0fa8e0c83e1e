/*
 * Turns feats into saved flags. Start restores the static flags from the save, Update and
 * FixedUpdate test for three of the feats, and Raise records a newly met one and leaves a notice
 * for NoticePush to show. The kObjectives table ties each flag to its save key.
 */
#include "game/customisation/ObjectiveClothes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/storage/SavedValues.h"
#include "game/Tags.h"
#include "game/customisation/NoticePush.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

const RunState kRunState{ObjectiveClothes::TreeKillAchievement, ObjectiveClothes::DragBodyAchievement,
                         ObjectiveClothes::WalkAroundSchool, ObjectiveClothes::ThrowBodyInSea,
                         ObjectiveClothes::KillAllStudents};

constexpr int kKillsInADay = 3;
constexpr float kLongWalkMetres = 500;
constexpr std::string_view kKillCountKey = "KillCount";

struct Objective {
  // Refers to the flag itself, so that writing here changes the static member and its address
  // identifies the objective.
  bool& met;
  std::string_view key;
};

constexpr Objective kObjectives[] = {{ObjectiveClothes::TreeKillAchievement, "TreeKill"},
                                     {ObjectiveClothes::DragBodyAchievement, "DragBodyAchievement"},
                                     {ObjectiveClothes::WalkAroundSchool, "WalkAroundSchool"},
                                     {ObjectiveClothes::ThrowBodyInSea, "ThrowBodyInSea"},
                                     {ObjectiveClothes::KillAllStudents, "KillAllStudents"}};

}  // namespace

void ObjectiveClothes::Start() {
  const auto& saved = Use<SavedValues>();
  for (const Objective& objective : kObjectives) {
    // Only sets flags, so one already met in this run stays met whatever the save holds.
    if (saved.GetInt(objective.key) == 1) objective.met = true;
  }
  // Must come before the first Update, which writes this total back under the same key and would
  // replace the saved count.
  ConfigGame::KillCountTotal = saved.GetInt(kKillCountKey);
  _player = GetScene().FindWithTag(tag::kPlayer);
  // Without this the first step would be measured from the origin and could pass for a long walk.
  previousLoc = _player->Position();
}

void ObjectiveClothes::Update() {
  auto& saved = Use<SavedValues>();
  saved.SetInt(kKillCountKey, ConfigGame::KillCountTotal);
  if (ConfigGame::KillCountInGame >= kKillsInADay) Raise(TreeKillAchievement, saved);
  if (!DragBodyAchievement && _player->Require<Animator>().GetBool("Drag")) {
    Raise(DragBodyAchievement, saved);
    Log("DragBodyAchievement");
  }
}

void ObjectiveClothes::FixedUpdate() {
  // Adds up the path, not the distance from the start: 300 metres out and 250 back make 550, which
  // is over the limit.
  _totalDistance += Distance(_player->Position(), previousLoc);
  previousLoc = _player->Position();
  if (_totalDistance > kLongWalkMetres) Raise(WalkAroundSchool, Use<SavedValues>());
}

void ObjectiveClothes::Raise(bool& objective, SavedValues& saved) {
  if (objective) return;
  objective = true;
  for (const Objective& known : kObjectives) {
    // Compares addresses, since the values of two flags can be equal.
    if (&known.met == &objective) saved.SetInt(known.key, 1);
  }
  NoticePush::Message = "New clothes available in your locker";
  NoticePush::ActivePush = true;
}

void ObjectiveClothes::SetAchievements(bool e) {
  for (const Objective& objective : kObjectives) {
    objective.met = e;
    Use<SavedValues>().SetInt(objective.key, e ? 1 : 0);
  }
}

}  // namespace game
