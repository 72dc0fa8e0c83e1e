#include "game/frame/CityStoreProduct.h"

#include "engine/storage/SavedValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/frame/YenCurrency.h"

namespace game {
namespace {

constexpr std::string_view kTable = "City";

}  // namespace

void CityStoreProduct::Start() { isPurchased = Use<SavedValues>().Has(productName); }

// What is bought can't be bought again: its button goes dead and its label says so.
void CityStoreProduct::Update() {
  if (!isPurchased) return;
  if (_button) _button->interactable = false;
  if (!_productText) return;
  _productText->style.underline = true;
  _productText->style.align = anchor::kCentre;
  _productText->SetText(Tr(kTable, "Purchased"));
}

// Exactly the price is enough.
void CityStoreProduct::onBuy() {
  if (YenCurrency::_currentYen < price) return;
  Use<SavedValues>().SetInt(productName, 1);
  YenCurrency::_currentYen -= price;
  isPurchased = true;
}

}  // namespace game
