// The wardrobe: Roviz stands on the roof while the player unlocks and puts on outfits, hairs, hats, faces and
// ways of moving. A drag turns her; each tab brings the camera to the part of her that it dresses.
#include <cmath>
#include <string>

#include "content/characters/PlayerLook.h"
#include "content/clips/Controllers.h"
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/MenuStage.h"
#include "content/scenes/wardrobe/ItemPictures.h"
#include "content/scenes/wardrobe/Wardrobe.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/locale/Localization.h"
#include "engine/ui/PointerArea.h"
#include "game/ADS/FreeEmerald.h"
#include "game/ADS/RewardedAds.h"
#include "game/Tags.h"
#include "game/customisation/CharacterCustom.h"
#include "game/customisation/CustomizeCamera.h"
#include "game/customisation/SelectMenuCustomCharacter.h"
#include "game/customisation/ShowEmeraldsQuantity.h"
#include "game/customisation/StoreOutfit.h"
#include "game/customisation/TestHair.h"
#include "game/customisation/TouchRotateObject.h"
#include "game/frame/Store.h"
#include "game/player/PlayerAnimationPack.h"
#include "game/player/TouchField.h"

namespace content {
namespace {

using namespace ui;
using stage::kGathering;

constexpr float kFieldOfView = 30;
// She stands left of the middle, so that the item menus on the right leave her in view.
constexpr Vec3 kModelSpot = kGathering + Vec3{0.45f, 0, 0};
// Facing the camera, which stands toward +z as on the uniform screen.
constexpr float kModelYaw = 0;
// An item's button: its picture over the word that says whether it is to be unlocked or used.
constexpr Vec2 kTileSize{116, 130};
constexpr float kPictureSide = 92;
constexpr float kTileGap = 10;
constexpr int kTileColumns = 5;
// Under each hair, which may be tried on before it is unlocked.
constexpr float kTryHeight = 32;
// The menu stands low on the right, as high as its rows, under the balance and the note, and leaves her
// whole on the left.
constexpr float kMenuWidth = kTileColumns * kTileSize.x + (kTileColumns - 1) * kTileGap + 24;
constexpr float kMenuHeadingHeight = 36;
constexpr float kMenuFrame = kMenuHeadingHeight + 32;
constexpr float kBadgeSide = 30;
constexpr float kBalanceHeight = 64;
constexpr Vec2 kFreeNoteSize{360, 34};

Phrase WardrobeText(std::string_view entry) { return Tr("Wardrobe", entry); }

using wardrobe::Kind;

struct Tab {
  const char* name;
  const char* icon;
  Kind kind;
  // The camera's view of her for this tab: a close look for what sits on her head.
  bool close;
};

constexpr Tab kTabs[] = {
    {"Outfits", "shirt", Kind::kOutfit, false}, {"Hairs", "hair", Kind::kHair, true},
    {"Hats", "hat", Kind::kHat, true},          {"Faces", "face", Kind::kFace, true},
    {"Moves", "run", Kind::kMoves, false},
};

// Their names are also the keys under which they are saved as unlocked.
std::string ItemName(const Tab& tab, std::size_t index) {
  return std::string{tab.name} + " " + std::to_string(index + 1);
}

struct Views {
  Object* wholePosition;
  Object* wholeLook;
  Object* closePosition;
  Object* closeLook;
};

Views AddViews(Scene& scene) {
  const auto point = [&](std::string name, const Vec3& at) -> Object& {
    return scene.Create(std::move(name), at);
  };
  return {&point("WholeView", kModelSpot + Vec3{-0.7f, 0.95f, 4.6f}),
          &point("WholeLook", kModelSpot + Vec3{-0.7f, 0.8f, 0}),
          &point("CloseView", kModelSpot + Vec3{-0.6f, 1.4f, 2.4f}),
          &point("CloseLook", kModelSpot + Vec3{-0.6f, 1.3f, 0})};
}

struct Dressing {
  Ref<Object> player;
  Ref<game::SelectMenuCustomCharacter> select;
  Ref<game::TestHair> tryOn;
};

// Over the greyed picture of an item that is still to be unlocked.
Object& AddLockMark(Object& picture) {
  Object& mark =
      AddShape(picture, At(anchor::kBottomRight, {-2, 2}, Vec2{kBadgeSide + 4}),
               {.fill = Faded(kNight, 0.72f), .radius = kRound, .outline = kWhite, .outlineWidth = 2})
          .Owner();
  mark.SetName("Locked");
  AddImage(mark, Icon("lock"), Fill(8));
  return mark;
}

// A rose ring round the button of what she wears now, with a tick in its corner.
Object& AddWornMark(Object& tile) {
  Object& mark = AddGroup(tile, "Worn");
  // Inside the button, so that the focus ring round it stays clear.
  AddShape(mark, Fill(1), {.radius = 17, .outline = kRose, .outlineWidth = 3.5f});
  Object& badge =
      AddShape(mark, At(anchor::kTopRight, {6, 6}, Vec2{kBadgeSide}), {kPink, kRose, kRound, kWhite, 2})
          .Owner();
  AddImage(badge, Icon("check"), Fill(6));
  return mark;
}

void AddItem(Object& cell, const Tab& tab, std::size_t index, const wardrobe::ItemPicture& picture,
             const Dressing& dressing) {
  Button& tile = AddTile(cell, ItemName(tab, index), {}, Sized(kTileSize.x, kTileSize.y));
  // The shop writes "Use" or "Unlock" on the first label, and shows the item's picture on the second child.
  AddLabel(tile.Owner(), WardrobeText("Unlock"), At(anchor::kBottom, {0, 6}, {kTileSize.x - 12, 24}),
           Resized(kStrong, 18));
  Image& shown = AddImage(tile.Owner(), picture.sprite, At(anchor::kTop, {0, -6}, Vec2{kPictureSide}));
  shown.greyed = true;
  wardrobe::DrawWhenShown(picture, shown.Owner());

  auto& outfit = tile.Owner().Add<game::StoreOutfit>();
  outfit.OutfitName = ItemName(tab, index);
  outfit.id = static_cast<int>(index);
  outfit.isHair = tab.kind == Kind::kHair;
  outfit.isHat = tab.kind == Kind::kHat;
  outfit.isFace = tab.kind == Kind::kFace;
  outfit.isAnimPack = tab.kind == Kind::kMoves;
  outfit.useSprite = picture.sprite;
  outfit.lockMark = AddLockMark(shown.Owner());
  outfit.wornMark = AddWornMark(tile.Owner());
  outfit.Player = dressing.player;
  // Pressing an item also ends a hair's try-on.
  tile.onClick = [item = Ref<game::StoreOutfit>(outfit), select = dressing.select] {
    item->ButtonClick();
    select->EnableCharacterCustom();
  };
}

float RowHeight(Kind kind) { return kTileSize.y + (kind == Kind::kHair ? kTryHeight + 4 : 0); }

void AddCell(Object& grid, const Tab& tab, std::size_t index, const wardrobe::ItemPicture& picture,
             const Dressing& dressing) {
  if (tab.kind != Kind::kHair) return AddItem(grid, tab, index, picture, dressing);
  // A hair may be tried on before it is unlocked.
  Object& cell = AddColumn(grid, Sized(kTileSize.x, RowHeight(tab.kind)), 4);
  AddItem(cell, tab, index, picture, dressing);
  Button& tryIt = AddButton(
      cell, WardrobeText("Try"),
      [tryOn = dressing.tryOn, index] { tryOn->SetTestHair(static_cast<int>(index)); },
      Sized(kTileSize.x, kTryHeight));
  tryIt.Owner().SetName("Try " + ItemName(tab, index));
}

}  // namespace

SceneBuild BuildCharacterCustom(Scene& scene) {
  stage::AddScenery(scene);
  co_yield 0.4f;

  // Her balance is read before anything shows it.
  Object& managers = scene.Create("Managers");
  managers.Add<game::Store>();
  managers.Add<game::RewardedAds>();

  Object& player = scene.Create("Player", kModelSpot);
  player.SetRotation(Euler(0, kModelYaw, 0));
  player.SetTag(game::tag::kPlayer);
  const Character roviz = BuildRoviz(player);
  player.Add<game::PlayerAnimationPack>().animControllers = PlayerPacks();
  co_yield 0.8f;

  const Views views = AddViews(scene);
  Object& eye = scene.Create("Main Camera", views.wholePosition->Position());
  eye.LookAt(views.wholeLook->Position());
  eye.Add<Camera>().fieldOfView = kFieldOfView;
  auto& glide = scene.Create("CameraGlide").Add<game::CustomizeCamera>();
  glide._camera = eye;
  glide._inicialCameraPosition = *views.wholePosition;
  glide._inicialCameraLook = *views.wholeLook;
  const Ref<game::CustomizeCamera> camera{glide};

  Object& canvas = AddMenuCanvas(scene);
  // The drag area lies under everything else, so the controls keep their presses.
  Object& dragArea = AddGroup(canvas, "TurnArea");
  dragArea.Add<PointerArea>();
  auto& turn = dragArea.Add<game::TouchRotateObject>();
  turn.player = player;
  turn._touch = dragArea.Add<game::TouchField>();

  AddTitle(canvas, WardrobeText("Wardrobe"));
  Object& balance =
      AddPanel(canvas, "Emeralds", At(anchor::kTopRight, {-kMargin, -kMargin}, {200, kBalanceHeight}));
  AddImage(balance, Icon("emerald"), At(anchor::kLeft, {16, 0}, Vec2{36}), kMint);
  auto& shown = balance.Add<game::ShowEmeraldsQuantity>();
  shown._text = AddLabel(balance, "0", At(anchor::kRight, {-16, 0}, {120, 40}), kStrong);
  const Ref<game::ShowEmeraldsQuantity> emeralds{shown};

  Object& select = scene.Create("Tabs");
  auto& menus = select.Add<game::SelectMenuCustomCharacter>();
  menus.cCustom = player.Require<game::CharacterCustom>();
  auto& tryOn = select.Add<game::TestHair>();
  tryOn.characterCustom = menus.cCustom;
  const Dressing dressing{player, menus, tryOn};

  Object& tabs = AddColumn(canvas, At(anchor::kRight, {-kMargin, 0}, {320, 5 * (kControlHeight + 12)}));
  for (std::size_t number = 0; number < std::size(kTabs); ++number) {
    const Tab& tab = kTabs[number];
    Button& button = AddButton(
        tabs, WardrobeText(tab.name),
        [select = dressing.select, camera, views, number, close = tab.close] {
          select->SelectMenu(static_cast<int>(number));
          camera->SetNewPosition(close ? *views.closePosition : *views.wholePosition);
          camera->SetNewLook(close ? *views.closeLook : *views.wholeLook);
        },
        kLine, Look::kPlain, Icon(tab.icon));
    menus._menuSelectButtons.push_back(button.Owner());
  }

  // Her own lists say how many items each tab has; each has its picture.
  const std::size_t counts[] = {roviz.outfits.size(), roviz.hairs.size(), roviz.hats.size(),
                                roviz.faceTextures.size(), PlayerPacks().size()};
  const wardrobe::ItemPictures pictures = wardrobe::AddItemPictures(scene);
  for (std::size_t number = 0; number < std::size(kTabs); ++number) {
    const Tab& tab = kTabs[number];
    const float rows = std::ceil(static_cast<float>(counts[number]) / kTileColumns);
    const Vec2 size{kMenuWidth, rows * RowHeight(tab.kind) + (rows - 1) * kTileGap + kMenuFrame};
    Object& menu = AddPanel(canvas, std::string{tab.name} + "Menu",
                            At(anchor::kBottomRight, {-kMargin, kMargin + kControlHeight + 12}, size));
    AddLabel(menu, WardrobeText(tab.name), At(anchor::kTop, {0, -10}, {size.x - 24, kMenuHeadingHeight}),
             Resized(kHeading, 28));
    Object& grid = AddGrid(menu, Inset(12, kMenuHeadingHeight + 20, 12, 12), kTileColumns, kTileGap);
    for (std::size_t index = 0; index < counts[number]; ++index) {
      AddCell(grid, tab, index, pictures.Of(tab.kind).at(index), dressing);
    }
    menu.SetActive(false);
    menus._selectMenus.push_back(menu);
  }

  Button& backToTabs = AddBackButton(
      canvas, [select = dressing.select] { select->BackToSelect(); },
      At(anchor::kBottomRight, {-kMargin, kMargin}, {220, kControlHeight}));
  backToTabs.Owner().SetName("Tabs");
  backToTabs.Owner().SetActive(false);
  menus._backButton = backToTabs.Owner();

  // Nothing here costs Emeralds: a note under the balance says so, until a saved flag takes it away.
  Object& free = AddPanel(canvas, "FreeNote",
                          At(anchor::kTopRight, {-kMargin, -kMargin - kBalanceHeight - 6}, kFreeNoteSize));
  AddLabel(free, WardrobeText("FreeWithAd"), Inset(10, 2, 10, 2), Resized(kNote, 16));
  free.Add<game::FreeEmerald>();

  Button& ready = AddButton(
      canvas, WardrobeText("Ready"), [emeralds] { emeralds->ToMainMenu(); },
      At(anchor::kBottomLeft, {kMargin, kMargin}, {260, kControlHeight}), Look::kPrimary, Icon("check"));
  ready.isBack = true;
  menus.readyButton = ready;
  tryOn.ReadyButton = ready;
}

}  // namespace content
