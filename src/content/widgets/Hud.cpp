/*
 * Builds the pieces of the heads-up display and the panels shown over play, as subtrees under the
 * parents they are given. The code here sets up looks, places and animations; the objects and
 * labels that change during play are handed back, some in small display structs, for the caller to
 * drive. Several panels start out inactive and show nothing until they are switched on.
 */
#include "content/widgets/Hud.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Announcement.h"
#include "engine/ui/Transition.h"
#include "engine/ui/VirtualButton.h"

namespace content::ui {
namespace {

constexpr Shape kBadge{Faded(kCream, 0.94f), Faded(kBlush, 0.94f), 20, kPink, 2.5f, 7};

struct Choice {
  const char* name;
  const char* button;
  Vec2 offset;
};
// They lie as their keys and buttons do.
constexpr Choice kChoices[] = {{"Hi", "Y", {0, 64}},
                               {"Compliment", "Interact", {-156, 0}},
                               {"Follow", "Kill", {156, 0}},
                               {"Bye", "A", {0, -64}}};
constexpr Vec2 kChoiceSize{290, 56};
// Below the left column: room for three lines, which go after a few seconds each.
constexpr Place kFeedPlace = At(anchor::kTopLeft, {kMargin + 16, -262}, {380, 172});
constexpr float kChoicePictureSize = 44;
constexpr float kSlideSeconds = 0.3f;

Label& AddBalance(Object& row, std::string_view icon, float width) {
  Object& chip = AddShape(row, Sized(width, 0), kGlass).Owner();
  AddImage(chip, Icon(icon), At(anchor::kLeft, {8, 0}, {26, 26}));
  TextStyle style = Aligned(Resized(kCaption, 19), anchor::kRight);
  style.wrap = false;
  return AddLabel(chip, "0", Inset(36, 2, 12, 2), style);
}

Object& MakeFeedLine(Scene& scene) {
  Object& line = scene.Create("Message");
  line.Add<Rect>(Sized(0, 56));
  line.Add<Label>().style = Left(Resized(kCaption, 22));
  line.Add<Transition>();
  // The bar stands 10 to 16 to the left of the line, which the feed's extra 16 of left margin
  // makes room for.
  AddShape(line, {{0, 0}, {0, 1}, anchor::kRight, {-10, 0}, {6, -10}}, {kPink, kRose, kRound});
  return line;
}

// The picture is the choice's own image; its pill and label hang from it, to the right.
void AddChoice(Object& choices, Object& pills, const Choice& choice) {
  // Pills and pictures go into separate groups, so that the children of choices match kChoices one
  // for one.
  Object& pill =
      AddShape(pills, At(anchor::kCentre, choice.offset, kChoiceSize),
               {.fill = Faded(kNight, 0.8f), .radius = kRound, .outline = kPink, .outlineWidth = 2.5f})
          .Owner();
  pill.SetName(choice.name);
  pill.Add<VirtualButton>(choice.button);

  // Offsets run from centre to centre. Half the difference in width, (44 - 290) / 2 = -123, would
  // lay the picture against the pill's left edge; 10 more brings it inside, at -113.
  const Vec2 pictureOffset = choice.offset + Vec2{(kChoicePictureSize - kChoiceSize.x) / 2 + 10, 0};
  Object& picture =
      AddImage(choices, {}, At(anchor::kCentre, pictureOffset, Vec2{kChoicePictureSize})).Owner();
  // The label is 212 wide and starts 6 past the picture, which leaves 18 before the pill's right
  // end.
  const Vec2 labelSize{kChoiceSize.x - kChoicePictureSize - 34, kChoicePictureSize};
  AddLabel(picture, Tr("Interface", choice.name), At(anchor::kLeft, {kChoicePictureSize + 6, 0}, labelSize),
           kCaption);
}

ClipPtr Slide(std::string name, float from, float to) {
  // Hidden lies 70 below the resting place: 0 gives -70 and 1 gives 0. Opacity runs over the same
  // times, so both finish together.
  const auto height = [](float shown) { return Vec3{0, (shown - 1) * 70, 0}; };
  return AnimationClip{std::move(name), kSlideSeconds}
      .Move("", {{0, height(from)}, {kSlideSeconds, height(to)}})
      .Drive("", SetOpacity, {{0, from}, {kSlideSeconds, to}})
      .Share();
}

}  // namespace

Object& HudRoot(Object& canvas) {
  // A root already on the canvas is reused, so calling this again adds no second one.
  for (Object* child : canvas.Children()) {
    if (child->Name() == "Hud") return *child;
  }
  return AddGroup(canvas, "Hud");
}

ClockDisplay AddClock(Object& parent) {
  Object& root =
      AddShape(parent, At(anchor::kTopLeft, {kMargin, -20}, {kLeftColumnWidth, 78}), kBadge).Owner();
  root.SetName("Clock");
  AddImage(root, Icon("blossom"), At(anchor::kLeft, {10, 0}, {54, 54}));
  TextStyle time = Left(Resized(kStrong, 30));
  time.wrap = false;
  // The two lines share the badge's height of 78: the upper ends at 44, which is 34 from the
  // bottom, and the lower begins there.
  return {root, AddLabel(root, "", Inset(72, 8, 10, 34), time),
          AddLabel(root, "", Inset(72, 44, 10, 8), Left(Tinted(Resized(kStrong, 19), kRose)))};
}

BalanceDisplay AddBalances(Object& parent) {
  // The clock ends at -98, so this row follows 8 below it.
  Object& root = AddRow(parent, At(anchor::kTopLeft, {kMargin, -106}, {kLeftColumnWidth, 36}), 8);
  root.SetName("Balances");
  return {root, AddBalance(root, "emerald", 100), AddBalance(root, "yen", 0)};
}

Object& AddObjectiveBanner(Object& parent) {
  Object& banner =
      AddShape(parent, At(anchor::kTop, {0, -20}, {620, 56}), {kPink, kRose, kRound, kWhite, 2.5f, 7})
          .Owner();
  banner.SetName("Objective");
  banner.SetActive(false);
  banner.Add<Transition>().inSeconds = 0.4f;
  AddImage(banner, Icon("heart"), At(anchor::kLeft, {18, 0}, {30, 30}));
  AddLabel(banner, "", Inset(58, 4, 26, 4), Tinted(Resized(kStrong, 23), kWhite));
  return banner;
}

Label& AddHintLine(Object& parent, Phrase text) {
  return AddLabel(parent, std::move(text), At(anchor::kTop, {0, -86}, {600, 78}),
                  Aligned(Tinted(Resized(kCaption, 21), Rgb(0xFFF1B8)), anchor::kTop));
}

Label& AddSubtitle(Object& parent) {
  return AddLabel(parent, "", At(anchor::kBottom, {0, 104}, {660, 110}),
                  Aligned(Resized(kCaption, 29), anchor::kBottom));
}

FeedDisplay AddMessageFeed(Object& parent) {
  Object& panel = AddColumn(parent, kFeedPlace, 2, anchor::kTopLeft);
  panel.SetName("MessageFeed");
  return {panel, MakeFeedLine};
}

ConversationDisplay AddConversationPanel(Object& canvas) {
  // Made once on the first call and shared by every panel after it, so nothing in it may depend on
  // one canvas.
  static const ControllerPtr kController = PlayByFlag("Close", Slide("Open", 0, 1), Slide("Close", 1, 0), 0);
  Object& panel = AddGroup(canvas, "Conversation", At(anchor::kBottom, {0, 122}, {600, 190}));
  panel.SetActive(false);
  panel.Add<Animator>(kController);
  Object& pills = AddGroup(panel, "Pills");
  Object& choices = AddGroup(panel, "Choices");
  for (const Choice& choice : kChoices) AddChoice(choices, pills, choice);
  return {panel, choices, AddMeter(panel, At(anchor::kBottom, {0, -20}, {290, 16}), kGold)};
}

Object& AddGameOverPanel(Object& canvas, Action replay, Action mainMenu) {
  // Fill(-1) reaches 1 past the canvas on each side, so no strip of the game shows at the edges.
  Object& root = AddPanel(canvas, "GameOverMenu", Fill(-1), {Faded(kNight, 0), Faded(Rgb(0x3A0518), 0.9f)});
  root.SetActive(false);
  root.Add<Transition>().inSeconds = 0.6f;
  // Marks the panel as a result, so that ad cards hold back while it is being read.
  root.Add<Announcement>().kind = Announcement::Kind::kResult;
  TextStyle title = Resized(kTitle, 84);
  title.outline = kCrimson;
  AddLabel(root, Tr("Interface", "GameOver"), At(anchor::kTop, {0, -40}, {1000, 110}), title);
  Object& row = AddRow(root, At(anchor::kBottom, {0, 60}, {720, 68}), 24);
  // Neither button hides the panel; that is left to the actions passed in.
  AddButton(row, Tr("Interface", "ResetDay"), std::move(replay), Sized(0, 0), Look::kDanger, Icon("replay"));
  AddButton(row, Tr("Interface", "MainMenu"), std::move(mainMenu), Sized(0, 0), Look::kPlain, Icon("home"));
  return root;
}

}  // namespace content::ui
