/*
 * Copies the choices held in SenpaiCustomMode's statics onto the school's senpai once, at Start:
 * name, four spoken lines, hair and face. In other chapters it sets the first face and turns
 * itself off.
 */
#include "game/customisation/SenpaiCModeSchool.h"

#include "game/customisation/CustomModeSchool.h"
#include "game/customisation/Picking.h"
#include "game/customisation/SenpaiCustomMode.h"
#include "game/frame/MainMenu.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"

namespace game {

void SenpaiCModeSchool::Start() {
  if (MainMenu::Chapter != MainMenu::kCustomMode) {
    // Set here too, so that the face does not depend on what the material held before.
    _schoolCustomModeMat->mainTexture = _faceTextures[0];
    SetEnabled(false);
    return;
  }
  Require<NpcMain>()._name = SenpaiCustomMode::CustomSenpaiName;
  GiveCustomLines(Require<TalkNpc>(), SenpaiCustomMode::CSenpaiHiLineRoviz,
                  SenpaiCustomMode::CSenpaiComplimentLineRoviz, SenpaiCustomMode::CSenpaiHiLineSenpai,
                  SenpaiCustomMode::CSenpaiComplimentLineSenpai);
  ShowOnly(_hairs, SenpaiCustomMode::CSenpaihairInt);
  _schoolCustomModeMat->mainTexture = _faceTextures[SenpaiCustomMode::CSenpaifaceInt];
}

}  // namespace game
