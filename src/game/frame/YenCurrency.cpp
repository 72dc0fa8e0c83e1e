/*
 * Loads the balance on waking, then saves and shows it every frame. The balance is static, so code
 * without an instance can change it too.
 */
#include "game/frame/YenCurrency.h"

#include <string>

#include "engine/core/RunState.h"
#include "engine/platform/Application.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

const RunState kRunState{YenCurrency::_currentYen};

constexpr std::string_view kYenKey = "YenMoney";

}  // namespace

void YenCurrency::Awake() {
  auto& saved = Use<SavedValues>();
  if (!saved.Has(kYenKey)) {
    _currentYen = kFirstYen;
    saved.SetInt(kYenKey, kFirstYen);
    return;
  }
  _currentYen = saved.GetInt(kYenKey);
}

void YenCurrency::Update() {
  // Set before the save and the label, so both get the authoring sum, whatever was earned or spent
  // since the last frame.
  if (Use<Application>().IsAuthoring()) _currentYen = kAuthoringYen;
  Use<SavedValues>().SetInt(kYenKey, _currentYen);
  if (_yenText) _yenText->SetText(std::to_string(_currentYen));
}

void YenCurrency::AddYen(int amount) { _currentYen += amount; }

}  // namespace game
