/*
 * Checks how emeralds and yen are started, spent, saved and loaded again, and how the city shop's
 * counter and its flowers hint behave. The running balances are static values on their owners,
 * while SavedValues holds what lasts, so the tests change the one and, mostly after a frame, read
 * the other. BuildShop puts both owners and one product into a scene, and ShopStage runs that
 * scene for a first frame before a test begins. The counter and hint tests build smaller scenes
 * without the balances. Builders run while their stage is being constructed, so whatever they fill
 * must already exist.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/Tags.h"
#include "game/frame/ChapterHelpCity.h"
#include "game/frame/CityStore.h"
#include "game/frame/CityStoreProduct.h"
#include "game/frame/MainMenu.h"
#include "game/frame/Store.h"
#include "game/frame/YenCurrency.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace game {
namespace {

using support::Stage;

// Below the 300 yen of a first run, so a new player can buy the flowers straight away and has 50
// left.
constexpr int kFlowersPrice = 250;
constexpr Vec3 kCounter{0, 0, 0};
constexpr Vec3 kOutside{0, 0, 10};

// The balances' owners, with a label each, and one product of the shop.
struct Shop {
  Ref<Store> store;
  Ref<YenCurrency> yen;
  Ref<Label> emeraldText;
  Ref<Label> yenText;
  Ref<CityStoreProduct> flowers;
  Ref<Button> buy;
  Ref<Label> productText;
};

// Fills every reference in the given shop, so calling it again for a later scene points the same
// shop at the new objects.
void BuildShop(Scene& scene, Shop& shop) {
  Object& managers = scene.Create("Managers");
  shop.store = managers.Add<Store>();
  shop.store->_emeraldText = shop.emeraldText = scene.Create("Emeralds").Add<Label>();
  shop.yen = managers.Add<YenCurrency>();
  shop.yen->_yenText = shop.yenText = scene.Create("Yen").Add<Label>();

  Object& button = scene.Create("Flowers");
  shop.buy = button.Add<Button>();
  shop.productText = button.AddChild("Name").Add<Label>();
  shop.productText->SetText("Flowers");
  shop.flowers = button.Add<CityStoreProduct>();
  shop.flowers->productName = "Flowers";
  shop.flowers->price = kFlowersPrice;
  shop.flowers->_button = shop.buy;
  shop.flowers->_productText = shop.productText;
}

// The shop comes before the stage, which builds into it.
struct ShopParts {
  Shop shop;
};

// Base classes are constructed in the order listed, so ShopParts must stay ahead of Stage. As an
// ordinary member, the shop would be constructed only after the builder had already written to it.
class ShopStage : public ShopParts, public Stage {
 public:
  explicit ShopStage(playtest::Options options = {})
      : Stage{[this](Scene& scene) { BuildShop(scene, shop); }, std::move(options)} {
    // Gives the owners and the product a frame, so that the labels and the save are filled in
    // before a test looks at them.
    Frame();
  }

  SavedValues& Saved() { return Use<SavedValues>(); }
};

TEST(Balances, AFirstRunStartsWithFiftyEmeraldsAndThreeHundredYenAndSavesThem) {
  ShopStage stage;
  EXPECT_EQ(stage.Saved().GetInt("Emerald", -1), 50);
  EXPECT_EQ(stage.Saved().GetInt("YenMoney", -1), 300);
  EXPECT_EQ(stage.shop.emeraldText->Text(), "50");
  EXPECT_EQ(stage.shop.yenText->Text(), "300");
}

TEST(Balances, EveryChangeIsSavedWithinAFrameAndTheSaveIsTheTruthAtTheNextScene) {
  ShopStage stage;
  stage.shop.yen->AddYen(-120);
  // Written straight to the static value, with no method called. The owner must still pick it up
  // in the next frame and save 52.
  Store::EmeraldQuantity += 2;
  stage.Frame();
  EXPECT_EQ(stage.Saved().GetInt("YenMoney"), 180);
  EXPECT_EQ(stage.Saved().GetInt("Emerald"), 52);
  EXPECT_EQ(stage.shop.yenText->Text(), "180");

  stage.shop.store->BuyEmerald(5);
  // Buying saves at once: 52 and 5 make 57 with no frame in between.
  EXPECT_EQ(stage.Saved().GetInt("Emerald"), 57);

  // Earned where no owner ran to write it back, so it is lost when the next scene with an owner starts.
  stage.LoadCustom([](Scene&) -> SceneBuild { co_return; });
  YenCurrency::_currentYen += 50;
  Store::EmeraldQuantity += 1;
  stage.LoadCustom([&stage](Scene& scene) -> SceneBuild {
    BuildShop(scene, stage.shop);
    co_return;
  });
  stage.Frame();
  // The 230 yen and 58 emeralds held in the scene without owners give way to what was last saved.
  EXPECT_EQ(YenCurrency::_currentYen, 180);
  EXPECT_EQ(Store::EmeraldQuantity, 57);
}

TEST(Balances, APurchaseNeedsThePriceAndTakesIt) {
  struct Case {
    int yen;
    bool bought;
    int left;
  };
  // One yen short is refused and costs nothing, the exact price is enough and leaves 0, and 280
  // leaves 30.
  for (const Case& check : {Case{kFlowersPrice - 1, false, kFlowersPrice - 1}, Case{kFlowersPrice, true, 0},
                            Case{kFlowersPrice + 30, true, 30}}) {
    ShopStage stage;
    // Set after the stage's first frame, so that loading the saved balance cannot replace it.
    YenCurrency::_currentYen = check.yen;
    stage.shop.flowers->onBuy();
    stage.Frame();
    EXPECT_EQ(stage.Saved().Has("Flowers"), check.bought) << check.yen;
    EXPECT_EQ(stage.Saved().GetInt("YenMoney"), check.left) << check.yen;
    EXPECT_EQ(stage.shop.buy->interactable, !check.bought) << check.yen;
    EXPECT_EQ(stage.shop.productText->Text(), check.bought ? "Purchased" : "Flowers") << check.yen;
  }
}

TEST(Balances, BalancesAndPurchasesSurviveARestart) {
  const support::TempDir dir;
  {
    ShopStage stage{{.dataDir = dir.Path()}};
    stage.shop.flowers->onBuy();
    Store::EmeraldQuantity = 61;
    // The emeralds were set directly, so this frame is what gets them into the save before the
    // first stage ends with its block.
    stage.Frame();
  }
  // Uses the same folder, and is created only after the first stage has been destroyed.
  ShopStage stage{{.dataDir = dir.Path()}};
  EXPECT_EQ(YenCurrency::_currentYen, 300 - kFlowersPrice);
  EXPECT_EQ(Store::EmeraldQuantity, 61);
  // Bought for good: from the first frame of the visit its button is dead and its label says so.
  EXPECT_TRUE(stage.shop.flowers->isPurchased);
  EXPECT_FALSE(stage.shop.buy->interactable);
  EXPECT_EQ(stage.shop.productText->Text(), "Purchased");
  EXPECT_TRUE(stage.shop.productText->style.underline);
  EXPECT_EQ(stage.shop.productText->style.align, anchor::kCentre);
}

TEST(Balances, WhileTheGameIsBeingMadeTheYenNeverRunsOut) {
  ShopStage stage{{.authoring = true}};
  stage.shop.flowers->onBuy();
  stage.Frame();
  EXPECT_TRUE(stage.Saved().Has("Flowers"));
  EXPECT_EQ(stage.shop.yenText->Text(), "3000");
  // The purchase went through, yet the balance is back at 3000 and not 2750, in the save as well
  // as on the label.
  EXPECT_EQ(stage.Saved().GetInt("YenMoney"), 3000);
}

// The counter's volume with its panel, and a player to walk in and out of it.
struct Counter {
  Ref<CityStore> counter;
  Ref<Object> panel;
  Ref<Object> player;
};

Counter BuildCounter(Scene& scene) {
  Counter built;
  Object& volume = scene.Create("Counter", kCounter);
  volume.SetLayer(layer::kVolume);
  volume.Add<BoxCollider>(Vec3{2, 2, 2}, Vec3{0, 1, 0}).isTrigger = true;
  built.counter = volume.Add<CityStore>();
  built.panel = scene.Create("ShopPanel");
  built.panel->AddChild("Buy").Add<Button>();
  built.panel->SetActive(false);
  built.counter->_cityStoreUI = built.panel;
  // The player starts inside the counter's volume, so walking away is a real exit from the
  // trigger.
  built.player = scene.Create("Player", kCounter);
  built.player->SetTag(tag::kPlayer);
  built.player->SetLayer(layer::kPlayer);
  built.player->Add<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
  return built;
}

TEST(CityShop, ThePanelFreesTheCursorOnAComputerAndWalkingAwayClosesIt) {
  for (const bool phone : {false, true}) {
    Counter counter;
    Stage stage{[&](Scene& scene) { counter = BuildCounter(scene); },
                {.hands = phone ? playtest::Hands::kTouch : playtest::Hands::kKeyboardAndMouse}};
    auto& application = stage.Use<Application>();
    // Locked to begin with, so that a computer has to free the cursor and a phone has to leave it
    // as it was.
    application.cursorLocked = true;
    // Lets the physics register the player inside the volume before the store is opened.
    stage.Wait(0.1);
    counter.counter->OpenStore(true);
    EXPECT_TRUE(counter.panel->IsActive()) << phone;
    // The flag doubles as the expected value: still locked on a phone, free on a computer.
    EXPECT_EQ(application.cursorLocked, phone) << phone;

    counter.player->SetPosition(kOutside);
    stage.Wait(0.1);
    EXPECT_FALSE(counter.panel->IsActive()) << phone;
    EXPECT_TRUE(application.cursorLocked) << phone;
  }
}

TEST(CityShop, TheFlowersHintShowsOnlyInSakurasChapterUntilTheyAreBought) {
  struct Case {
    int chapter;
    bool bought;
    bool shown;
  };
  for (const Case& check :
       {Case{MainMenu::kSakuraChapter, false, true}, Case{MainMenu::kSakuraChapter, true, false},
        Case{MainMenu::kDavChapter, false, false}, Case{MainMenu::kFreeRoam, false, false}}) {
    Ref<Label> hint;
    Stage stage{[&](Scene& scene) {
                  // Stored under the same key that the product in BuildShop uses, its product
                  // name, and before the hint is created.
                  if (check.bought) scene.Use<SavedValues>().SetInt("Flowers", 1);
                  hint = scene.Create("Hint").Add<Label>();
                  hint->Owner().Add<ChapterHelpCity>();
                },
                {.chapter = check.chapter}};
    stage.Frame();
    EXPECT_EQ(hint->Owner().IsActive(), check.shown) << check.chapter << check.bought;
    // The wording matters only while the hint is visible, so the hidden cases leave the text
    // unchecked.
    if (check.shown) {
      EXPECT_EQ(hint->Text(), "Sakura's True Ending: Buy flowers from the shop.");
    }
  }
}

}  // namespace
}  // namespace game
