/*
 * Builds the match's interface on one canvas and hands the match references to the parts it works
 * with: the labels it writes to and the screens it shows or hides. Control comes back through the
 * buttons, whose actions call the match, or for the pan the player. The match must already have
 * its timer, its player with the pan's component, and its touch controls, because the HUD looks
 * them up as it is built. The pause menu and the result start hidden.
 */
#include "content/scenes/KillerRush/Screens.h"

#include "content/widgets/Icons.h"
#include "content/widgets/Prompts.h"
#include "content/widgets/TouchControls.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/platform/Application.h"
#include "engine/ui/Announcement.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/KillerRush/PlayerKillerRush.h"
#include "game/KillerRush/Timer.h"

namespace content {
namespace {

using namespace ui;
using Match = Ref<game::KillerRushManager>;

Phrase Text(std::string_view entry) { return Tr("KillerRush", entry); }

// Holds the match by Ref, and by value, because the button keeps the action long after the
// function that built it has returned.
Action ToMainMenu(Match match) {
  return [match] { match->MainMenu(); };
}

ControllerPtr CounterPulse() {
  // Each clip holds a single scale, so the counter swells by passing from one clip to the other, 1
  // to 1.6, and not by any movement within a clip.
  const auto sized = [](float scale) {
    return AnimationClip{"Size", 1}.Scale("", {{0, Vec3{scale}}}).Share();
  };
  return PlayByFlag("Anim", sized(1), sized(1.6f), 0.08f);
}

// Returns the label empty, for the caller to bind to whatever writes it. The text starts at 64,
// just past the icon, which ends at 16 + 44 = 60.
Label& AddReadout(Object& hud, std::string name, std::string_view icon, const Place& place) {
  Object& panel = AddPanel(hud, std::move(name), place, kGlass);
  panel.Require<Image>().blocksPointer = false;
  AddImage(panel, Icon(icon), At(anchor::kLeft, {16, 0}, {44, 44}), kGold);
  return AddLabel(panel, "", Inset(64, 0, 12, 0), Resized(kCaption, 44));
}

void AddSwingHint(Object& hud) {
  Object& hint = AddShape(hud, At(anchor::kBottom, {0, kMargin}, {320, 56}), kGlass).Owner();
  AddInputPicture(hint, "Interact", At(anchor::kLeft, {12, 0}, {40, 40}));
  AddLabel(hint, Text("Swing"), Inset(58, 0, 14, 0), kCaption);
}

// Lit up in the pink of a pressed button, with a tick, while its map is the one that the match will be
// played on: the rooftop until another is chosen.
class ChosenMapMark final : public Component {
 public:
  // Switches the first child and not its own object, so that the mark stays active and can light
  // up again. AddMapTile must therefore add the lit shape as the mark's first child.
  void Update() override { Owner().Child(0).SetActive(game::KillerRushManager::LevelScene == map); }

  // Compared with LevelScene letter for letter, so it has to be the RushMap's name and not the
  // translated label.
  std::string map;
};

Label& AddMapTile(Object& row, const RushMap& map, Action choose) {
  // Named apart from the places of the campus that share its label.
  Object& tile = AddTile(row, std::string{map.name} + "Map", std::move(choose), Sized(250, 84)).Owner();
  AddImage(tile, Icon(map.icon), At(anchor::kLeft, {22, 0}, {44, 44}), kRose);
  Object& mark = AddGroup(tile, "Chosen");
  // Fills the whole tile and so covers the plain icon, which is why the icon is added again on
  // top. The label is not repeated: it comes after the mark and serves both states.
  Object& lit = AddShape(mark, Fill(), {kPink, kRose, 18, kWhite, 2.5f}).Owner();
  AddImage(lit, Icon(map.icon), At(anchor::kLeft, {22, 0}, {44, 44}));
  AddImage(lit, Icon("check"), At(anchor::kTopRight, {-8, -8}, {24, 24}));
  mark.Add<ChosenMapMark>().map = map.name;
  return AddLabel(tile, Text(map.name), Inset(70, 10, 30, 10), Resized(kStrong, 28));
}

}  // namespace

void AddRushHud(Object& canvas, game::KillerRushManager& match) {
  Object& hud = AddGroup(canvas, "MatchHud");
  match.Require<game::Timer>().text =
      AddReadout(hud, "Clock", "clock", At(anchor::kTop, {0, -kMargin}, {220, 72}));
  match.killCountText =
      AddReadout(hud, "Counter", "pan", At(anchor::kTopLeft, {kMargin, -kMargin}, {170, 72}));
  match.killCountText->Owner().Add<Animator>(CounterPulse());
  AddHudButton(
      hud, "Escape", Icon("pause"), [match = Match{match}] { match->Pause(true); },
      At(anchor::kTopRight, {-kMargin, -kMargin}, {72, 72}));
  // On a phone the pan's own button, below, does the work of this hint.
  if (!match.Use<Application>().IsMobile()) AddSwingHint(hud);

  const Ref<game::PlayerKillerRush> pan = match.Player->Require<game::PlayerKillerRush>();
  // Placed among the touch controls and not in the HUD group, so it comes and goes with them. That
  // is also why DisableObjects lists both.
  AddHudButton(
      *match.MobileObject, "Interact", Icon("pan"), [pan] { pan->Attack(); },
      At(anchor::kBottomRight, {-70, 70}, {170, 170}));
  match.DisableObjects = {hud, match.MobileObject};
}

// Choosing and starting are left to the caller: a tile only passes its map to `choose`, and
// nothing is opened until `start` runs.
void AddRushMapChoice(Object& canvas, game::KillerRushManager& match,
                      const std::function<void(const RushMap&)>& choose, std::function<void()> start) {
  Object& screen = AddGroup(canvas, "MapChoice");
  AddTitle(screen, "Killer Rush");
  Object& card = AddPanel(screen, "Maps", At(anchor::kBottom, {0, kMargin}, {850, 250}));
  Object& lines = AddColumn(card, Fill(20));
  AddLabel(lines, Text("Rules"), Sized(0, 40), kStrong);

  Object& maps = AddRow(lines, Sized(0, 84), 20);
  for (const RushMap& map : kRushMaps) {
    // `choose` is copied because the tile outlives this call, while `map` may be held by reference
    // because kRushMaps lasts for the whole program. The labels are stored in the order of
    // kRushMaps.
    match.mapsButton.emplace_back(AddMapTile(maps, map, [choose, &map] { choose(map); }));
  }
  // Dark on the plain tiles, white on the lit one.
  match.mapColor = kInk;
  match.chosenMapColor = kWhite;
  // The first tile starts out white to agree with the map that is staged at the beginning,
  // kRushMaps[0].
  match.mapsButton.front()->style.color = kWhite;
  // The two buttons and their gap come to 250 + 20 + 520 = 790, the same as three tiles of 250
  // with two gaps of 20, so both rows end level.
  Object& ways = AddRow(lines, kLine, 20);
  AddBackButton(ways, ToMainMenu(match), Sized(250, kControlHeight));
  AddButton(ways, Text("Start"), std::move(start), Sized(520, kControlHeight), Look::kPrimary, Icon("pan"))
      .Owner()
      .SetName("StartMatch");
  match.selectMap = screen;
}

void AddRushPause(Object& canvas, game::KillerRushManager& match) {
  const Dialog pause = AddDialog(canvas, Text("Paused"), {460, 270});
  // The counterpart of the HUD's pause button, which calls Pause(true).
  AddButton(
      pause.body, Text("Resume"), [match = Match{match}] { match->Pause(false); }, kLine, Look::kPrimary,
      Icon("play"));
  AddButton(pause.body, Text("MainMenu"), ToMainMenu(match), kLine, Look::kPlain, Icon("home"));
  pause.root.SetActive(false);
  match.PauseMenu = pause.root;
}

void AddRushResult(Object& canvas, game::KillerRushManager& match) {
  // Kept to the right, in the space that the podium camera leaves beside her.
  Object& card = AddPanel(canvas, "MatchResult", At(anchor::kRight, {-90, 0}, {470, 370}));
  Object& lines = AddColumn(card, Fill(28));
  AddImage(lines, Icon("trophy"), Sized(84, 84), kGold);
  AddLabel(lines, Text("TimeUp"), Sized(0, 50), kHeading);
  match.GameOverKillCount = AddLabel(lines, "", Sized(0, 76), Resized(kStrong, 48));
  AddButton(lines, Text("MainMenu"), ToMainMenu(match), kLine, Look::kPrimary, Icon("home"));
  card.SetActive(false);
  // The count is read before an ad may come up over it.
  card.Add<Announcement>().kind = Announcement::Kind::kResult;
  match.GameOverScreen = card;
  match.BlackFadeOut = AddBlackScreen(canvas, 1.2f);
  // The dark after the whistle leads into the count, and holds an ad back as the count does.
  match.BlackFadeOut->Add<Announcement>();
}

}  // namespace content
