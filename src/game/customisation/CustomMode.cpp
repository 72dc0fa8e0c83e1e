/*
 * Edits the rival through static fields, which is how the choices reach CustomModeSchool after the
 * scene changes. The buttons for hair and face update a field and then the preview, while the
 * name, lines and stops are only stored. Start discards the previous rival, so every visit begins
 * from the defaults.
 */
#include "game/customisation/CustomMode.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Dropdown.h"
#include "game/customisation/Picking.h"

namespace game {
namespace {

const RunState kChoices{CustomMode::hairInt,
                        CustomMode::faceInt,
                        CustomMode::CustomRivalName,
                        CustomMode::HiLineRoviz,
                        CustomMode::ComplimentLineRoviz,
                        CustomMode::HiLineRival,
                        CustomMode::ComplimentLineRival,
                        CustomMode::isCustomRoutine,
                        CustomMode::FirstWaypoint,
                        CustomMode::SecondWaypoint,
                        CustomMode::ThirdWaypoint};

}  // namespace

void CustomMode::Start() {
  // Reset comes first because the next line already reads faceInt.
  kChoices.Reset();
  _faceMat->mainTexture = _faceTextures[faceInt];
}

// Hair counts from -1, so it is shifted by one for the step and back again: with 3 hairs, -1 to 2
// become places 0 to 3 of 4.
void CustomMode::HairVoid(bool next) {
  // No hair is one more stop on the way round.
  hairInt = kNoHair + Stepped(hairInt - kNoHair, next, _hairs.size() + 1);
  ShowChoices();
}

// Only the face: the hair she has on the preview is the hair she will have at school.
void CustomMode::FaceVoid(bool next) {
  faceInt = Stepped(faceInt, next, _faceTextures.size());
  _faceMat->mainTexture = _faceTextures[faceInt];
}

void CustomMode::RandomButton() {
  // Draws from the hairs alone, without the extra stop for no hair that HairVoid counts.
  hairInt = AnyPlace(Use<Random>(), _hairs.size());
  faceInt = AnyPlace(Use<Random>(), _faceTextures.size());
  ShowChoices();
}

void CustomMode::RivalName(const std::string& rivalName) {
  CustomRivalName = rivalName;
  Log("New Name: " + rivalName);
}

void CustomMode::CustomRoutine() {
  isCustomRoutine = !isCustomRoutine;
  for (const Ref<Dropdown>& dropdown : _routinesDropdown) dropdown->interactable = isCustomRoutine;
}

void CustomMode::ClassTime() { Use<SceneLoader>().Load("Apartment"); }

void CustomMode::ShowChoices() {
  // After HairVoid this can be -1, so ShowOnly has to accept a place that matches none of the
  // hairs.
  ShowOnly(_hairs, hairInt);
  _faceMat->mainTexture = _faceTextures[faceInt];
}

}  // namespace game
