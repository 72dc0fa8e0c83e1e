/*
 * Builds the main menu's interface under one canvas and hands the parts that change to the
 * MainMenu component. Empty page groups come first; then each filler adds panels and buttons whose
 * actions reach the menu through a Ref, and stores in the menu's fields the labels, buttons and
 * dialogs it needs later. Pages replace one another by being switched on and off, while the
 * dialogs for endings, settings and controls start hidden and lie over them. AddMainMenuPages sets
 * the order, because the fillers capture pages that must already exist.
 */
#include "content/scenes/menus/MainMenuPages.h"

#include "content/scenes/menus/MenuParts.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/ui/Stack.h"
#include "game/customisation/GetAchievement.h"
#include "game/customisation/PostProcessManager.h"
#include "game/customisation/RandomIconStore.h"
#include "game/customisation/VersionControl.h"
#include "game/frame/LoadingScreen.h"
#include "game/frame/MainMenu.h"

namespace content {
namespace {

using namespace ui;
using Menu = Ref<game::MainMenu>;

constexpr float kColumnWidth = 380;
constexpr Vec2 kModeTile{330, 150};
// The endings' tiles, their pictures and the gallery that holds two rows of them: short enough that its
// title stays clear of the banner across the top of the front page.
constexpr Vec2 kEndingTile{200, 172};
constexpr float kEndingPicture = 100;
constexpr float kEndingGap = 18;
// Two rows of tiles with their gap take 2 * 172 + 18 = 362 of this; the rest is for the title, the
// back button and the space between.
constexpr float kEndingsGalleryHeight = 540;
constexpr float kSmallButtonWidth = 190;
// The story's chapters: the card, and its arrows.
constexpr Vec2 kChapterCard{kColumnWidth + 40, 380};
constexpr float kChapterArrow = 64;

// A way to play, as its tile shows it.
struct Mode {
  const char* entry;
  const char* note;
  const char* icon;
};

// The achievement's key serves three times: as the tile's name, as the key that GetAchievement is
// given, and as the entry of the menu's texts that names the ending. A new ending therefore needs
// a text under the same key.
struct Ending {
  // The key that the ending's scene writes once it has been seen.
  const char* achievement;
  const char* icon;
  Color ground;
};

// Shown in this order, four to a row, so seven endings make rows of four and three. An eighth
// still fits; a ninth would start a third row, for which the gallery's grid has no height.
constexpr Ending kEndings[] = {
    {"SakuraEndingACH", "blossom", kPink},
    {"SakuraCanonEndingACH", "flowers", Rgb(0xFFC2D6)},
    {"DavAEndingACH", "chat", kSky},
    {"DavTEndingACH", "knife", Rgb(0xBFD9F5)},
    {"ArisuEndingACH", "book", kLilac},
    {"ArisuAltEndingACH", "star", Rgb(0xDCCEF7)},
    {"KillThemAllEndingACH", "skull", Rgb(0xF3B6C3)},
};

// An ending's name under its picture, on up to two lines.
constexpr TextStyle kTileNote = Aligned(Resized(kNote, 20), anchor::kTop);

// The pages are made empty first, since each leads to another; the dialogs go over them all.
struct Pages {
  // These are references, so every page must exist before a Pages is made. The struct itself lives
  // only while the pages are being filled: button actions take a Ref to the page they need and
  // never hold the struct.
  Object& front;
  Object& modes;
  Object& chapters;
  Object& settings;
};

void FillFrontPage(const Pages& pages, game::MainMenu& menu) {
  const Menu main{menu};
  Object& page = pages.front;
  const Ref<Object> settings{pages.settings};
  AddLogo(page, At(anchor::kTopLeft, {kMargin + 20, -22}, {kColumnWidth + 40, 124}), 96);

  Object& card = AddPanel(page, "MainButtons", At(anchor::kLeft, {kMargin, -28}, {kColumnWidth + 40, 384}));
  Object& column = AddColumn(card, Fill(20), 14, anchor::kTop);
  AddButton(
      column, MenuText("Play"), [main] { main->Play(true); }, kLine, Look::kPrimary, Icon("play"));
  Button& customise = AddButton(
      column, MenuText("Customise"), [main] { main->_loadingScreen->LoadScene("CharacterCustom"); }, kLine,
      Look::kPlain, Icon("shirt"));
  auto& shopIcon = customise.Owner().Add<game::RandomIconStore>();
  // Child(1) has to be the button's icon, so this line depends on the order in which AddButton
  // makes its children. If that order changes, the wrong object is asked for an Image.
  shopIcon._storeImage = customise.Owner().Child(1).Require<Image>();
  // Both are her shirt, so that the button keeps its face; one of them says that items come with a video.
  shopIcon._adSprite = Icon("shirt-ad");
  shopIcon._storeSprite = Icon("shirt");
  AddButton(
      column, MenuText("Endings"), [main] { main->EndingsScreen(true); }, kLine, Look::kPlain,
      Icon("trophy"));
  AddButton(
      column, MenuText("Settings"), [main, settings] { main->SetActiveTrue(*settings); }, kLine, Look::kPlain,
      Icon("gear"));
  AddButton(
      column, MenuText("Quit"), [main] { main->ButtonClick("Quit"); }, kLine, Look::kPlain, Icon("close"));

  // Three buttons of 190 and the two gaps of 12 between them give the width of 594.
  Object& row = AddRow(page, At(anchor::kBottomLeft, {kMargin, kMargin}, {3 * kSmallButtonWidth + 24, 56}),
                       12, anchor::kLeft);
  // The banner belongs to this page alone: it is put away before another screen comes up in its place.
  const auto load = [main, &loader = page.GetScene().Use<SceneLoader>()](const char* scene) {
    // The outer call only binds a scene's name and returns the action that runs on the click. The
    // name is kept as a bare pointer, so it must outlive the button, as the string literals below
    // do; a temporary string's characters would not.
    return [main, &loader, scene] {
      main->ButtonClick(scene);
      loader.Load(scene);
    };
  };
  AddButton(row, MenuText("Language"), load("LanguageScreen"), Sized(kSmallButtonWidth, kControlHeight),
            Look::kPlain, Icon("globe"));
  AddButton(row, MenuText("Support"), load("SupportScreen"), Sized(kSmallButtonWidth, kControlHeight),
            Look::kPlain, Icon("heart"));
  AddButton(
      row, MenuText("Controls"), [main] { main->ButtonClick("Controls"); },
      Sized(kSmallButtonWidth, kControlHeight), Look::kPlain, Icon("info"));

  Object& links =
      AddColumn(page, At(anchor::kBottomRight, {-kMargin, kMargin + 40}, {240, 124}), 12, anchor::kBottom);
  // Either link hides itself when its setting is empty, so this column may show two buttons, one
  // or none.
  AddLinkButton(links, "STORE_LINK", MenuText("More games"), Icon("cart"));
  AddLinkButton(links, "COMMUNITY_LINK", MenuText("Community"), Icon("chat"));
  AddLabel(page, "", At(anchor::kBottomRight, {-kMargin, kMargin}, {240, 30}),
           Aligned(Resized(kCaption, 18), anchor::kRight))
      .Owner()
      .Add<game::VersionControl>();
}

// The mode may be a temporary, as it is in the calls below, because nothing here keeps a reference
// to it. Its entry is both the tile's name and the key of its title. The texts start at 118: the
// badge's margin of 18, its width of 84 and a gap of 16.
void AddModeTile(Object& grid, const Mode& mode, Action choose) {
  Object& tile = AddTile(grid, mode.entry, std::move(choose), Sized(kModeTile.x, kModeTile.y)).Owner();
  Object& badge = AddShape(tile, At(anchor::kLeft, {18, 0}, {84, 84}), {kPink, kRose, kRound}).Owner();
  AddImage(badge, Icon(mode.icon), Fill(18));
  AddLabel(tile, MenuText(mode.entry), Inset(118, 22, 14, 80), Left(Resized(kStrong, 27)));
  AddLabel(tile, MenuText(mode.note), Inset(118, 66, 14, 14), Aligned(Resized(kNote, 19), anchor::kTopLeft));
}

void FillModePage(const Pages& pages, game::MainMenu& menu) {
  const Menu main{menu};
  Object& page = pages.modes;
  AddTitle(page, MenuText("Choose a mode"));
  // The width of 740 less the grid's two insets of 28 leaves 684, just enough for two tiles of 330
  // and their gap of 20.
  Object& card = AddPanel(page, "Modes", At(anchor::kCentre, {0, -30}, {2 * kModeTile.x + 80, 470}));
  Object& grid = AddGrid(card, Inset(28, 28, 28, 110), 2, 20);
  const Ref<Object> chapters{pages.chapters};
  const Ref<Object> modes{page};
  // The story opens the chapters in place of this page; the others set off at once.
  AddModeTile(grid, {"Story", "StoryNote", "book"}, [main, chapters, modes] {
    // The menu is told of the chapter choice before the pages change places. The browser's back
    // button makes the same three calls with the opposite effect, so a change to one needs the
    // same change to the other.
    main->SetChapterSelect(true);
    main->SetActiveFalse(*modes);
    main->SetActiveTrue(*chapters);
  });
  AddModeTile(grid, {"Free Roam", "FreeRoamNote", "sun"}, [main] { main->FreeRoam(); });
  AddModeTile(grid, {"Custom Mode", "CustomModeNote", "pencil"}, [main] { main->CustomMode(); });
  AddModeTile(grid, {"Killer Rush", "KillerRushNote", "pan"}, [main] { main->KillerRush(); });
  AddBackButton(
      card, [main] { main->Play(false); }, At(anchor::kBottom, {0, 28}, {300, kControlHeight}));
}

// A card down the left side, so that the rival whom the camera shows stands whole beside it.
void FillChapterBrowser(const Pages& pages, game::MainMenu& menu) {
  const Menu main{menu};
  const Ref<Object> modePage{pages.modes};
  Object& page = pages.chapters;
  Object& card = AddPanel(page, "Chapter", At(anchor::kLeft, {kMargin, 0}, kChapterCard));
  Object& lines = AddColumn(card, Inset(24, 26, 24, 24), 14, anchor::kTop);
  // The texts of this page start empty. The menu gets each label, arrow and lock in its own
  // fields, so that one set of widgets can serve whichever chapter is selected.
  menu._chapterNumberText = AddLabel(lines, "", Sized(0, 34), Tinted(kStrong, kSoftInk));
  Object& browser = AddGroup(lines, "Browser", Sized(0, kChapterArrow));
  menu._previousChapterButton =
      AddIconButton(
          browser, "PreviousChapter", Icon("left"), [main] { main->SelectChapter(false); },
          At(anchor::kLeft, {0, 0}, Vec2{kChapterArrow}))
          .Owner();
  menu._nextChapterButton = AddIconButton(
                                browser, "NextChapter", Icon("right"), [main] { main->SelectChapter(true); },
                                At(anchor::kRight, {0, 0}, Vec2{kChapterArrow}))
                                .Owner();
  // The name keeps clear of both arrows: each side is inset by the arrow's 64 and 8 more, which
  // leaves 228 of the column's 372.
  menu._rivalNameText =
      AddLabel(browser, "", Inset(kChapterArrow + 8, 0, kChapterArrow + 8, 0), Resized(kHeading, 44));
  Object& pill = AddShape(lines, Sized(0, 40), {.fill = kInk, .radius = kRound}).Owner();
  menu._progressRivalText = AddLabel(pill, "", Inset(16, 2, 16, 2), Resized(kStrong, 21));
  // The lock hangs on the card and not in the column, so it sits in the corner without taking a
  // line from the texts.
  menu._lockedChapter =
      AddImage(card, Icon("lock"), At(anchor::kTopRight, {-18, -18}, {40, 40}), kRose).Owner();

  menu._playButton = AddButton(
      lines, MenuText("PLAY"), [main] { main->ChapterSelect(); }, kLine, Look::kPrimary, Icon("play"));
  AddBackButton(lines, [main, modePage, chapters = Ref<Object>{page}] {
    main->SetChapterSelect(false);
    main->SetActiveFalse(*chapters);
    main->SetActiveTrue(*modePage);
  });
}

void AddEndingEntry(Object& grid, const Ending& ending) {
  Object& tile = AddPanel(grid, ending.achievement, Sized(kEndingTile.x, kEndingTile.y), kWell);
  Object& disc = AddShape(tile, At(anchor::kTop, {0, -12}, {kEndingPicture, kEndingPicture}),
                          {.fill = ending.ground, .radius = kRound})
                     .Owner();
  auto& entry = tile.Add<game::GetAchievement>();
  entry.AchievementName = ending.achievement;
  // Until the ending has been seen, the picture is a shadow under a lock.
  entry.chibiArt = AddImage(disc, Icon(ending.icon), Fill(20), Faded(kNight, 0.3f));
  // The cover is a child of the picture, so the picture must be made first and the lock stays
  // centred on it. The disc of 100 with an inset of 20 gives a picture of 60, and the cover's 54
  // leaves a narrow rim of shadow showing.
  Object& cover = AddShape(entry.chibiArt->Owner(), At(anchor::kCentre, {0, 0}, {54, 54}),
                           {.fill = Faded(kNight, 0.8f), .radius = kRound})
                      .Owner();
  AddImage(cover, Icon("lock"), Fill(13));
  // The name starts 6 below the disc, which ends at 12 + 100 = 112, and has 172 - 118 - 6 = 48
  // left for its two lines.
  AddLabel(tile, MenuText(ending.achievement), Inset(10, kEndingPicture + 18, 10, 6), kTileNote);
}

void AddEndingsGallery(Object& canvas, game::MainMenu& menu) {
  const Menu main{menu};
  const Dialog gallery = AddDialog(canvas, MenuText("Endings"),
                                   {4 * kEndingTile.x + 3 * kEndingGap + 64, kEndingsGalleryHeight});
  gallery.body.Require<Stack>().align = anchor::kTop;
  Object& grid = AddGrid(gallery.body, Sized(0, 2 * kEndingTile.y + kEndingGap), 4, kEndingGap);
  for (const Ending& ending : kEndings) AddEndingEntry(grid, ending);
  AddBackButton(
      gallery.body, [main] { main->EndingsScreen(false); }, Sized(300, kControlHeight));
  gallery.root.SetActive(false);
  menu._endingsScreen = gallery.root;
}

// Returns the dialog's root, which the caller uses as the settings page. The front page opens it
// through SetActiveTrue and its own back button closes it, so the menu keeps no field for the
// dialog itself.
Object& AddSettings(Object& canvas, game::MainMenu& menu, game::PostProcessManager& finish) {
  const Menu main{menu};
  const Dialog settings = AddDialog(canvas, MenuText("Settings"), {620, 400});
  // The choice reaches QualityChange as a number and not as a word, so the order of these options
  // carries meaning and must agree with what the menu does for each level.
  menu._qualityDropdown =
      AddDropdown(settings.body, MenuText("Quality"), {MenuText("Low"), MenuText("Medium"), MenuText("High")},
                  [main](int level) { main->QualityChange(level); });
  menu.HintsToggle =
      AddToggle(settings.body, MenuText("Hints"), true, [main](bool on) { main->HintsChange(on); });
  // The same words as in the settings on her phone.
  finish._postProcessToggle =
      AddToggle(settings.body, Tr("Phone", "PostProcessing"), false,
                [owner = Ref<game::PostProcessManager>(finish)](bool on) { owner->SwitchPPAndroid(on); });
  AddBackButton(settings.body, [main, root = Ref<Object>{settings.root}] { main->SetActiveFalse(*root); });
  settings.root.SetActive(false);
  return settings.root;
}

// One line of the help. Away from a phone the keys and the buttons are both shown; on a phone only
// the icon or the words are, so a line with an icon may leave its words empty.
struct ControlLine {
  Phrase action;
  std::vector<const char*> keys;
  std::vector<const char*> buttons;
  // On a phone: the on-screen button's picture, or none for a gesture that the words describe.
  const char* touchIcon;
  Phrase touch;
};

constexpr float kActionWidth = 230;
constexpr float kKeysWidth = 240;
constexpr float kRowHeight = 40;

void AddPictures(Object& row, const std::vector<const char*>& names, bool keys, float width) {
  Object& group = AddRow(row, Sized(width, kRowHeight), 6, anchor::kLeft);
  for (const char* name : names) {
    // Only keys with a name longer than one character get the wide picture: "w" is 38 across and
    // "shift" 64. Names of pad buttons, such as "stick-left", are long as words but their pictures
    // stay square.
    const bool wide = keys && std::string_view{name}.size() > 1;
    AddImage(group, keys ? KeyPicture(name) : PadPicture(name), Sized(wide ? 64 : 38, 38));
  }
}

// The keys and the controller's buttons; on a phone, the on-screen controls.
void AddControlsHelp(Object& canvas, game::MainMenu& menu) {
  const Menu main{menu};
  // Read once while the dialog is built, so the rows are made for one kind of device and do not
  // change afterwards.
  const bool phone = canvas.GetScene().Use<Application>().IsMobile();
  const Dialog help = AddDialog(canvas, MenuText("Controls"), {720, 640});
  // The weapon keys and the pad's cross go in the same order, each key where the direction that picks
  // the same slot stands: 1 up, 2 right, 3 down, 4 left.
  const std::vector<ControlLine> lines = {
      {Tr("Interface", "Move"), {"w", "a", "s", "d"}, {"stick-left"}, nullptr, MenuText("Joystick")},
      {Tr("Interface", "Run"), {"shift"}, {"rt"}, nullptr, MenuText("Joystick to its edge")},
      {MenuText("Crouch"), {"c"}, {"stick-left"}, "crouch", {}},
      {Tr("Interface", "Interact"), {"e"}, {"x"}, "hand", {}},
      {MenuText("Kill"), {"f"}, {"b"}, "knife", {}},
      {MenuText("Carry and drop"), {"r", "q"}, {"y", "a"}, "drop", {}},
      {Tr("Interface", "Weapons"),
       {"1", "2", "3", "4"},
       {"up", "right", "down", "left"},
       nullptr,
       MenuText("Tap a slot, hold to drop")},
      {MenuText("Phone"), {"tab"}, {"back"}, "phone", {}},
      {Tr("Interface", "Pause"), {"esc"}, {"start"}, "pause", {}},
  };
  for (const ControlLine& line : lines) {
    Object& row = AddRow(help.body, Sized(0, kRowHeight), 12, anchor::kLeft);
    // The fixed width for the action, like the one for the keys, makes the columns line up from
    // row to row, though each row is laid out on its own.
    AddLabel(row, line.action, Sized(kActionWidth, kRowHeight), Left(kBody));
    if (!phone) {
      AddPictures(row, line.keys, true, kKeysWidth);
      AddPictures(row, line.buttons, false, 0);
    } else if (line.touchIcon) {
      Object& badge = AddShape(row, Sized(kRowHeight, kRowHeight), {kPink, kRose, kRound}).Owner();
      AddImage(badge, Icon(line.touchIcon), Fill(7));
    } else {
      AddLabel(row, line.touch, Sized(0, kRowHeight), Left(kNote));
    }
  }
  // The front page opens this dialog with the very same call, so ButtonClick("Controls") has to
  // work as a switch between shown and hidden.
  AddBackButton(
      help.body, [main] { main->ButtonClick("Controls"); }, Sized(300, kControlHeight));
  help.root.SetActive(false);
  menu._controlsObj = help.root;
}

}  // namespace

void AddMainMenuPages(Object& canvas, game::MainMenu& menu, game::PostProcessManager& finish) {
  // A braced list is evaluated from left to right, so the three groups are made before the
  // settings dialog. All four must exist before the fillers run, since the front page captures the
  // settings and the mode page the chapters.
  const Pages pages{AddGroup(canvas, "FrontPage"), AddGroup(canvas, "ModePage"),
                    AddGroup(canvas, "ChapterBrowser"), AddSettings(canvas, menu, finish)};
  FillFrontPage(pages, menu);
  FillModePage(pages, menu);
  FillChapterBrowser(pages, menu);
  // Hidden only once filled, which leaves the front page as the one that shows first.
  pages.modes.SetActive(false);
  pages.chapters.SetActive(false);
  menu._mainButtons = pages.front;
  // Despite the field's name, this is the page of modes. The chapter browser is not handed to the
  // menu as a page, which is why the buttons that enter and leave it switch it themselves.
  menu._selectChapter = pages.modes;

  AddEndingsGallery(canvas, menu);
  AddControlsHelp(canvas, menu);
  // Over every page.
  pages.settings.SetParent(&canvas);
}

}  // namespace content
