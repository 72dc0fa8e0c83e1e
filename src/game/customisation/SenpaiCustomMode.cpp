/*
 * Keeps the player's choices in statics, which outlast the scene, and shows them on one of two
 * models. The buttons change an index and then call ShowChoices, which redraws the model that
 * isFemaleSenpai selects. That flag also decides which lists the indexes refer to, so the two must
 * change together. Start puts everything back to its defaults.
 */
#include "game/customisation/SenpaiCustomMode.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/customisation/Picking.h"

namespace game {
namespace {

// Start resets what is listed here, so a new choice must be added to the list to be reset with the
// rest. isFemaleSenpai is not in it and is cleared separately.
const RunState kChoices{SenpaiCustomMode::CSenpaihairInt,
                        SenpaiCustomMode::CSenpaifaceInt,
                        SenpaiCustomMode::CustomSenpaiName,
                        SenpaiCustomMode::CSenpaiHiLineRoviz,
                        SenpaiCustomMode::CSenpaiComplimentLineRoviz,
                        SenpaiCustomMode::CSenpaiHiLineSenpai,
                        SenpaiCustomMode::CSenpaiComplimentLineSenpai};

}  // namespace

void SenpaiCustomMode::Start() {
  kChoices.Reset();
  FemaleSenpai::isFemaleSenpai = false;
  _faceMat->mainTexture = _faceTextures[0];
}

void SenpaiCustomMode::HairVoid(bool next) {
  CSenpaihairInt = Stepped(CSenpaihairInt, next, Hairs().size());
  ShowChoices();
}

void SenpaiCustomMode::FaceVoid(bool next) {
  CSenpaifaceInt = Stepped(CSenpaifaceInt, next, Faces().size());
  ShowChoices();
}

void SenpaiCustomMode::RandomButton() {
  CSenpaihairInt = AnyPlace(Use<Random>(), Hairs().size());
  CSenpaifaceInt = AnyPlace(Use<Random>(), Faces().size());
  ShowChoices();
}

void SenpaiCustomMode::SenpaiGenderSwap() {
  // The two models' lists may differ in length: with 8 hairs on one and 5 on the other, index 6
  // would be out of range after the swap. Index 0 fits both as long as neither is empty.
  CSenpaihairInt = CSenpaifaceInt = 0;
  // Both previews start again from their first hair and face, so either can be shown at once.
  ShowOnly(_hairs, 0);
  ShowOnly(_femaleHairs, 0);
  _faceMat->mainTexture = _faceTextures[0];
  _femaleFaceMat->mainTexture = _femaleFaceTextures[0];
  // Flipped before the two SetActive calls, which read the new value: going from false to true
  // hides defaultSenpai and shows femaleSenpai.
  FemaleSenpai::isFemaleSenpai = !FemaleSenpai::isFemaleSenpai;
  defaultSenpai->SetActive(!FemaleSenpai::isFemaleSenpai);
  femaleSenpai->SetActive(FemaleSenpai::isFemaleSenpai);
}

void SenpaiCustomMode::SenpaiName(const std::string& senpaiName) {
  CustomSenpaiName = senpaiName;
  Log("New Name: " + senpaiName);
}

void SenpaiCustomMode::ClassTime() { Use<SceneLoader>().Load("ChooseSchoolwears"); }

const std::vector<Ref<Object>>& SenpaiCustomMode::Hairs() const {
  return FemaleSenpai::isFemaleSenpai ? _femaleHairs : _hairs;
}

const std::vector<TexturePtr>& SenpaiCustomMode::Faces() const {
  return FemaleSenpai::isFemaleSenpai ? _femaleFaceTextures : _faceTextures;
}

// The other model's hairs are hidden too, so a swap never shows a hair that was not chosen.
void SenpaiCustomMode::ShowChoices() {
  HideAll(_hairs);
  HideAll(_femaleHairs);
  ShowOnly(Hairs(), CSenpaihairInt);
  (FemaleSenpai::isFemaleSenpai ? _femaleFaceMat : _faceMat)->mainTexture = Faces()[CSenpaifaceInt];
}

}  // namespace game
