/*
 * Restores the two uniform choices and steps through them, keeping preview, saved value and static
 * index in agreement. Both the restoring and the stepping go through Choose, which shows and saves
 * an index before it is stored in the static.
 */
#include "game/customisation/ChooseUniform.h"

#include "engine/core/RunState.h"
#include "engine/core/SceneLoader.h"
#include "engine/storage/SavedValues.h"
#include "game/customisation/Picking.h"

namespace game {
namespace {

const RunState kRunState{ChooseUniform::GirlUniform, ChooseUniform::BoyUniform};

constexpr std::string_view kGirlsKey = "GirlUniform", kBoysKey = "BoyUniform";

// Shows and saves a uniform, and returns its place.
int Choose(int index, const std::vector<Ref<Object>>& previews, SavedValues& saved, std::string_view key) {
  ShowOnly(previews, index);
  saved.SetInt(key, index);
  return index;
}

}  // namespace

void ChooseUniform::Start() {
  auto& saved = Use<SavedValues>();
  // The size of the list goes along with the key, since the index read is used on that list. It is
  // written back at once, so the key exists even if the player changes nothing.
  GirlUniform = Choose(saved.GetIndex(kGirlsKey, GirlUniforms.size()), GirlUniforms, saved, kGirlsKey);
  BoyUniform = Choose(saved.GetIndex(kBoysKey, BoyUniforms.size()), BoyUniforms, saved, kBoysKey);
}

void ChooseUniform::ChangeGirlUniform(bool next) {
  GirlUniform =
      Choose(Stepped(GirlUniform, next, GirlUniforms.size()), GirlUniforms, Use<SavedValues>(), kGirlsKey);
}

void ChooseUniform::ChangeBoyUniform(bool next) {
  BoyUniform =
      Choose(Stepped(BoyUniform, next, BoyUniforms.size()), BoyUniforms, Use<SavedValues>(), kBoysKey);
}

void ChooseUniform::NextScene() { Use<SceneLoader>().Load("DEMO JAPAN"); }

}  // namespace game
