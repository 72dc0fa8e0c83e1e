// The language screen: a flag for each language, and the way on to the main menu.
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/Menus.h"
#include "engine/locale/Localization.h"
#include "game/customisation/PinkFont.h"
#include "game/customisation/SetLocalization.h"

namespace content {
namespace {

using namespace ui;

// With the grid's insets of 48 at the sides, 96 above and 100 below, the card leaves 804 by 274
// for the flags. Three tiles of 250 with two gaps of 24 take 798 across, and two rows with one gap
// take exactly 274, so a seventh language would need a taller card.
constexpr Vec2 kCardSize{900, 470};
constexpr Vec2 kTileSize{250, 125};
constexpr int kColumns = 3;
constexpr Shape kRing{.radius = 18, .outline = kRose, .outlineWidth = 5};
constexpr Shape kBadge{kMint, Rgb(0x3FB98C), kRound, kWhite, 3, 4};

// The index is the locale's place in Available(), and a click hands it to ChangeLocal. The ring
// and the check badge are appended to the screen's lists in the same call, so entry i of both
// lists belongs to locale i as long as the tiles are added in that order.
void AddFlagTile(Object& grid, const Locale& locale, int index, game::SetLocalization& screen) {
  const Ref<game::SetLocalization> languages{screen};
  Object& tile = AddTile(
                     grid, locale.name, [languages, index] { languages->ChangeLocal(index); },
                     Sized(kTileSize.x, kTileSize.y))
                     .Owner();
  AddImage(tile, Flag(locale.code), At(anchor::kTop, {0, -12}, {99, 66}));
  AddLabel(tile, locale.name, At(anchor::kBottom, {0, 6}, {kTileSize.x - 20, 36}), kStrong);
  screen._flags.emplace_back(AddShape(tile, Fill(-4), kRing));
  Object& badge = AddShape(tile, At(anchor::kTopRight, {10, 10}, {44, 44}), kBadge).Owner();
  badge.SetName("Chosen");
  AddImage(badge, Icon("check"), Fill(9));
  screen.checks.emplace_back(badge);
}

}  // namespace

SceneBuild BuildLanguageScreen(Scene& scene) {
  Object& canvas = AddMenuCanvas(scene);
  AddBackdrop(canvas);
  AddTitle(canvas, MenuText("Language"));
  auto& screen = canvas.Add<game::SetLocalization>();

  Object& card = AddPanel(canvas, "Languages", At(anchor::kCentre, {0, 0}, kCardSize));
  Object& heading = AddShape(card, At(anchor::kTop, {0, -22}, {560, 50}), {kPink, kRose, kRound}).Owner();
  AddLabel(heading, MenuText("Choose your language"), Inset(20, 2, 20, 2), Resized(kStrong, 26))
      .Owner()
      .Add<game::PinkFont>();
  Object& grid = AddGrid(card, Inset(48, 96, 48, 100), kColumns, 24);
  const auto& locales = scene.Use<Localization>().Available();
  for (int index = 0; index < static_cast<int>(locales.size()); ++index) {
    AddFlagTile(grid, locales[index], index, screen);
  }
  AddLabel(card, MenuText("StoryLanguages"), At(anchor::kBottom, {0, 18}, {kCardSize.x - 80, 60}), kNote);

  const Ref<game::SetLocalization> languages{screen};
  // No separate back button is made here, so the way on is marked as the back one too.
  AddButton(
      canvas, MenuText("Continue"), [languages] { languages->ToMainMenu(); },
      At(anchor::kBottom, {0, kMargin}, {360, kControlHeight}), Look::kPrimary, Icon("right"))
      .isBack = true;
  co_return;
}

}  // namespace content
