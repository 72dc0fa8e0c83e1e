#include "game/frame/Store.h"

#include <string>

#include "engine/core/RunState.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

const RunState kRunState{Store::EmeraldQuantity};

constexpr std::string_view kEmeraldKey = "Emerald";

}  // namespace

// The saved balance is the truth: Emeralds earned in a scene that had no Store to save them are not kept.
void Store::Awake() {
  auto& saved = Use<SavedValues>();
  if (!saved.Has(kEmeraldKey)) saved.SetInt(kEmeraldKey, kFirstEmeralds);
  EmeraldQuantity = saved.GetInt(kEmeraldKey);
}

void Store::Update() {
  CurrentEmeraldText = EmeraldQuantity;
  if (_emeraldText) _emeraldText->SetText(std::to_string(CurrentEmeraldText));
  Use<SavedValues>().SetInt(kEmeraldKey, EmeraldQuantity);
}

void Store::BuyEmerald(int value) {
  EmeraldQuantity += value;
  Use<SavedValues>().SetInt(kEmeraldKey, EmeraldQuantity);
}

void Store::OpenStore(bool e) {
  if (_store) _store->SetActive(e);
}

}  // namespace game
