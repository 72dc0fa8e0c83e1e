#include "game/customisation/CustomModeSchool.h"

#include "game/customisation/CustomMode.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"

namespace game {

void CustomModeSchool::Start() {
  auto& npcMain = Require<NpcMain>();
  npcMain._name = CustomMode::CustomRivalName;
  auto& talkNpc = Require<TalkNpc>();
  talkNpc.PlayerSentences[TalkNpc::kHi] = CustomMode::HiLineRoviz;
  talkNpc.PlayerSentences[TalkNpc::kCompliment] = CustomMode::ComplimentLineRoviz;
  talkNpc.NpcSentences[TalkNpc::kHi] = CustomMode::HiLineRival;
  talkNpc.NpcSentences[TalkNpc::kCompliment] = CustomMode::ComplimentLineRival;

  _hairInt = CustomMode::hairInt;
  if (_hairInt >= 0) _hairs[_hairInt]->SetActive(true);
  _schoolCustomModeMat->mainTexture = _faceTextures[CustomMode::faceInt];

  if (!CustomMode::isCustomRoutine) return;
  // She keeps the gate and her first stop, toward which she may already have set off.
  npcMain.WayPoints.resize(2);
  for (const int stop : {CustomMode::FirstWaypoint, CustomMode::SecondWaypoint, CustomMode::ThirdWaypoint}) {
    npcMain.WayPoints.push_back(_customWaypoints[stop]);
  }
}

}  // namespace game
