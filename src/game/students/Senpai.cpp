#include "game/students/Senpai.h"

#include "engine/animation/Animator.h"
#include "engine/core/RunState.h"
#include "game/Movement.h"
#include "game/Tags.h"
#include "game/frame/GameOver.h"
#include "game/murder/BloodManager.h"
#include "game/murder/WeaponInventory.h"

namespace game {
namespace {

const RunState kRunState{Senpai::ActiveNear};

// Metres: closer than this to him, she is too shy to hold a weapon.
constexpr float kShyDistance = 4;
// Blood enough to give her away when he sees a body being got rid of.
constexpr int kDamningBlood = 2;
constexpr std::string_view kEmptyHand = "Hand";

}  // namespace

void Senpai::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  // The game over may be made after him.
  if (!_gameOver) _gameOver = GetScene().Find<game::GameOver>();
}

void Senpai::Update() {
  const bool over = _gameOver && _gameOver->isGameOver;
  if (_player && Distance(Owner(), *_player) < kShyDistance && !over) {
    if (auto* animator = _player->Get<Animator>()) animator->SetBool("Shy", true);
    auto* weapons = _player->Get<WeaponInventory>();
    if (weapons && weapons->_weaponString != kEmptyHand) weapons->PutAwayWeapon();
    ActiveNear = true;
  } else {
    EndShyness();
  }
}

void Senpai::EndShyness() {
  if (!ActiveNear) return;
  ActiveNear = false;
  if (!_player) return;
  if (auto* animator = _player->Get<Animator>()) animator->SetBool("Shy", false);
}

void Senpai::GameOver(std::string_view Case) {
  if (!_gameOver || _gameOver->isGameOver) return;
  if (Case == kKill) {
    _gameOver->StartGameOver(game::GameOver::kSenpaiKill);
  } else if (Case == kBlood && BloodManager::_blood >= kDamningBlood) {
    _gameOver->StartGameOver(game::GameOver::kSenpaiBlood);
  }
}

}  // namespace game
