#include "game/customisation/SenpaiCModeSchool.h"

#include "game/customisation/Picking.h"
#include "game/customisation/SenpaiCustomMode.h"
#include "game/frame/MainMenu.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"

namespace game {

void SenpaiCModeSchool::Start() {
  if (MainMenu::Chapter != MainMenu::kCustomMode) {
    _schoolCustomModeMat->mainTexture = _faceTextures[0];
    SetEnabled(false);
    return;
  }
  Require<NpcMain>()._name = SenpaiCustomMode::CustomSenpaiName;
  auto& talkNpc = Require<TalkNpc>();
  talkNpc.PlayerSentences[TalkNpc::kHi] = SenpaiCustomMode::CSenpaiHiLineRoviz;
  talkNpc.PlayerSentences[TalkNpc::kCompliment] = SenpaiCustomMode::CSenpaiComplimentLineRoviz;
  talkNpc.NpcSentences[TalkNpc::kHi] = SenpaiCustomMode::CSenpaiHiLineSenpai;
  talkNpc.NpcSentences[TalkNpc::kCompliment] = SenpaiCustomMode::CSenpaiComplimentLineSenpai;
  ShowOnly(_hairs, SenpaiCustomMode::CSenpaihairInt);
  _schoolCustomModeMat->mainTexture = _faceTextures[SenpaiCustomMode::CSenpaifaceInt];
}

}  // namespace game
