// The corner shop's counter: holding "Interact" there opens its panel of products, each bought once with yen.
#include "content/city/Spots.h"
#include "content/scenes/city/City.h"
#include "content/scenes/common/Volumes.h"
#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "content/widgets/MakesWay.h"
#include "engine/audio/AudioSource.h"
#include "engine/locale/Localization.h"
#include "engine/render/Texture.h"
#include "game/frame/CityStore.h"
#include "game/frame/CityStoreProduct.h"
#include "game/frame/Store.h"
#include "game/frame/YenCurrency.h"
#include "game/player/UniversalInteract.h"

namespace content {
namespace {

constexpr std::string_view kTable = "City";
constexpr Vec2 kPanelSize{460, 600};
constexpr float kTileHeight = 88;
constexpr int kPicturePixels = 128;

struct Product {
  // Also the key under which it is saved once bought, and its entry in the table.
  std::string_view name;
  int price;
  // Our own drawing of it, in a 64 by 64 box.
  std::string_view picture;
};

// The flowers open Sakura's other ending; the rest are keepsakes.
constexpr Product kProducts[] = {
    {"Flowers", 250, R"(
  <path d="M32 60 L22 34 H42 Z" fill="#FFE3EC" stroke="#E8558A" stroke-width="2"/>
  <path d="M27 34 L32 60 L37 34" fill="none" stroke="#63B072" stroke-width="3"/>
  <circle cx="22" cy="22" r="9" fill="#FF8FB8"/><circle cx="42" cy="22" r="9" fill="#FFE483"/>
  <circle cx="32" cy="14" r="9" fill="#E8558A"/><circle cx="32" cy="28" r="7" fill="#FFFFFF"/>
  <circle cx="22" cy="22" r="3" fill="#FFE483"/><circle cx="42" cy="22" r="3" fill="#F58873"/>
  <circle cx="32" cy="14" r="3" fill="#FFE483"/>)"},
    {"MelonBread", 120, R"(
  <ellipse cx="32" cy="38" rx="24" ry="18" fill="#E8C594" stroke="#C99A68" stroke-width="2"/>
  <ellipse cx="32" cy="34" rx="22" ry="15" fill="#F7D98C"/>
  <path d="M16 28 L40 48 M24 22 L48 42 M48 26 L26 46 M40 21 L17 40" stroke="#E8B86A" stroke-width="2"/>)"},
    {"HairRibbon", 400, R"(
  <path d="M32 32 L10 18 Q6 32 10 46 Z" fill="#E8558A"/><path d="M32 32 L54 18 Q58 32 54 46 Z" fill="#E8558A"/>
  <path d="M30 34 L22 58 L28 56 L32 38 L36 56 L42 58 L34 34 Z" fill="#FF8FB8"/>
  <circle cx="32" cy="32" r="7" fill="#C93A4E"/>)"},
    {"LuckyCharm", 800, R"(
  <path d="M18 20 Q32 10 46 20 V54 Q32 60 18 54 Z" fill="#8A68C9" stroke="#5A3562" stroke-width="2"/>
  <path d="M24 8 Q32 2 40 8" fill="none" stroke="#F0C04E" stroke-width="3"/>
  <rect x="26" y="28" width="12" height="18" rx="2" fill="#FFF6E0"/>
  <circle cx="32" cy="20" r="3" fill="#F0C04E"/>)"},
};

Sprite Picture(std::string_view drawing) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)" + std::string{drawing} + "</svg>";
  return {.texture = Texture::FromSvg(svg, kPicturePixels, kPicturePixels)};
}

// A row of the panel: the product's picture, its name and its price. The whole row is its buy button.
void AddProductTile(Object& column, const Product& product, AudioSource& till) {
  Button& tile = ui::AddTile(column, "Buy" + std::string{product.name}, nullptr, Sized(0, kTileHeight));
  auto& sale = tile.Owner().Add<game::CityStoreProduct>();
  sale.productName = product.name;
  sale.price = product.price;
  sale._button = tile;
  // The till rings for a purchase; a press that buys nothing makes no sound.
  tile.onClick = [sale = Ref<game::CityStoreProduct>{sale}, sound = Ref<AudioSource>{till}] {
    if (!sale) return;
    const bool had = sale->isPurchased;
    sale->onBuy();
    if (!had && sale->isPurchased && sound) sound->Play();
  };

  Object& face = tile.Owner();
  ui::AddImage(face, Picture(product.picture), At(anchor::kLeft, {14, 0}, {64, 64}));
  TextStyle name = ui::Left(ui::kStrong);
  name.wrap = false;
  sale._productText = ui::AddLabel(face, Tr(kTable, product.name), Inset(92, 6, 120, 6), name);
  Object& price = ui::AddShape(face, At(anchor::kRight, {-14, 0}, {100, 44}), ui::kWell).Owner();
  ui::AddImage(price, ui::Icon("yen"), At(anchor::kLeft, {8, 0}, {26, 26}));
  TextStyle amount = ui::Aligned(ui::kStrong, anchor::kRight);
  amount.wrap = false;
  ui::AddLabel(price, std::to_string(product.price), Inset(36, 2, 12, 2), amount);
}

Object& AddPanel(Town& town, game::CityStore& counter) {
  Object& panel = ui::AddPanel(*town.canvas, "CityShop", At(anchor::kRight, {-ui::kMargin, 0}, kPanelSize));
  Object& column = ui::AddColumn(panel, Inset(24, 24, 24, 24), 10, anchor::kTop);
  ui::AddLabel(column, Tr(kTable, "ShopName"), Sized(0, 48), ui::Resized(ui::kHeading, 30));
  ui::AddLabel(column, Tr(kTable, "ShopNote"), Sized(0, 52), ui::kNote);
  AudioSource& till = AddSound(panel, Sfx::kPurchase, 0.8f);
  for (const Product& product : kProducts) AddProductTile(column, product, till);
  const Ref<game::CityStore> shop = counter;
  Button& close = ui::AddButton(
      column, Tr(kTable, "Close"), [shop] { shop->OpenStore(false); }, ui::kLine, ui::Look::kPrimary,
      ui::Icon("close"));
  close.isBack = true;
  // The panel fills the height of a small screen: the hint above it and a thumb button below it step aside
  // while it is up, rather than show cut off by its edge.
  ui::MakeWayFor(panel, panel, ui::HudRoot(*town.canvas));
  if (Object* buttons = town.touchControls ? town.touchControls->FindBelow("TouchButtons") : nullptr)
    ui::MakeWayFor(panel, panel, *buttons);
  panel.SetActive(false);
  return panel;
}

}  // namespace

void AddCornerShop(Town& town) {
  Scene& scene = *town.scene;
  Object& counter = AddTriggerVolume(scene, "Shop", city::spots::kCounter, city::spots::kCounterVolume);
  auto& shop = counter.Add<game::CityStore>();
  shop._cityStoreUI = AddPanel(town, shop);
  // Holding "Interact" opens it, at every step that it is held; walking away closes it.
  auto& use = AddInteract(counter, scene.Use<Localization>().Get(kTable, "Shop"));
  use.EventsToDo.push_back([store = Ref<game::CityStore>{shop}] {
    if (store) store->OpenStore(true);
  });
  AddBalances(town);
}

void AddBalances(Walkable& walkable) {
  const ui::BalanceDisplay balances = ui::AddBalances(ui::HudRoot(*walkable.canvas));
  walkable.managers->Add<game::Store>()._emeraldText = balances.emeralds;
  walkable.managers->Add<game::YenCurrency>()._yenText = balances.yen;
}

}  // namespace content
