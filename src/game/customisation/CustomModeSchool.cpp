#include "game/customisation/CustomModeSchool.h"

#include "game/customisation/CustomMode.h"
#include "game/customisation/Picking.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"

namespace game {

void CustomModeSchool::Start() {
  auto& npcMain = Require<NpcMain>();
  npcMain._name = CustomMode::CustomRivalName;
  GiveCustomLines(Require<TalkNpc>(), CustomMode::HiLineRoviz, CustomMode::ComplimentLineRoviz,
                  CustomMode::HiLineRival, CustomMode::ComplimentLineRival);

  _hairInt = CustomMode::hairInt;
  // A chosen hair replaces the model's own, so that two never show at once; with none chosen hers stays.
  if (_hairInt >= 0) ShowOnly(_hairs, _hairInt);
  _schoolCustomModeMat->mainTexture = _faceTextures[CustomMode::faceInt];

  if (!CustomMode::isCustomRoutine) return;
  // She keeps the gate and her first stop, toward which she may already have set off.
  npcMain.WayPoints.resize(2);
  for (const int stop : {CustomMode::FirstWaypoint, CustomMode::SecondWaypoint, CustomMode::ThirdWaypoint}) {
    npcMain.WayPoints.push_back(_customWaypoints[stop]);
  }
}

void GiveCustomLines(TalkNpc& talk, const std::string& playerHi, const std::string& playerCompliment,
                     const std::string& npcHi, const std::string& npcCompliment) {
  constexpr std::size_t kAtLeast = TalkNpc::kCompliment + 1;
  for (std::vector<std::string>* lines : {&talk.PlayerSentences, &talk.NpcSentences}) {
    if (lines->size() < kAtLeast) lines->resize(kAtLeast);
  }
  talk.PlayerSentences[TalkNpc::kHi] = playerHi;
  talk.PlayerSentences[TalkNpc::kCompliment] = playerCompliment;
  talk.NpcSentences[TalkNpc::kHi] = npcHi;
  talk.NpcSentences[TalkNpc::kCompliment] = npcCompliment;
}

}  // namespace game
