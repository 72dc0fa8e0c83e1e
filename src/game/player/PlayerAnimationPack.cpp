#include "game/player/PlayerAnimationPack.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/storage/SavedValues.h"

namespace game {
namespace {

constexpr std::string_view kKey = "CurrentAnimPack";
// Where she walks as herself. Elsewhere, a staged scene keeps the moves it was made with.
constexpr std::array<std::string_view, 4> kOwnScenes = {"School", "CharacterCustom", "DEMO JAPAN",
                                                        "Apartment"};

bool MovesAsHerself(std::string_view scene) {
  for (std::string_view own : kOwnScenes) {
    if (own == scene) return true;
  }
  return false;
}

}  // namespace

void PlayerAnimationPack::Start() {
  if (!MovesAsHerself(GetScene().Name())) return;
  const auto& saves = Use<SavedValues>();
  const int pack = saves.GetInt(kKey);
  // A pack that is no longer on offer leaves her as the scene made her.
  if (pack < 0 || pack >= std::ssize(animControllers)) return;
  Require<Animator>().SetController(animControllers[static_cast<std::size_t>(pack)]);
}

// The shop's choice, shown at once and kept for next time.
void PlayerAnimationPack::SetAnimController(int i) {
  Require<Animator>().SetController(animControllers.at(static_cast<std::size_t>(i)));
  Use<SavedValues>().SetInt(kKey, i);
}

}  // namespace game

namespace game {

int PlayerAnimationPack::CurrentPack() const {
  const auto found = std::ranges::find(animControllers, Require<Animator>().Controller());
  return found == animControllers.end() ? -1 : static_cast<int>(found - animControllers.begin());
}

}  // namespace game
