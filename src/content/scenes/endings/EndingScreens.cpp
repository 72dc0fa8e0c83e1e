/*
 * Makes the dialogue boxes, choices and closing cards that the endings share, and connects them to
 * an EndingDialogue. Most pieces are returned switched off, to be shown when the story reaches
 * them; the subtitle box instead shows and hides itself by its text. Buttons are described as
 * Press values, whose actions hold a Ref to the ending and call it when pressed.
 */
#include "content/scenes/endings/EndingScreens.h"

#include "game/chapters/EndingDialogue.h"
#include "game/customisation/SetAchievement.h"

namespace content::endings {
namespace {

using namespace ui;

constexpr Vec2 kTextBoxSize{1040, 150};
constexpr Vec2 kEndCardSize{640, 380};
constexpr float kEndButtonWidth = 250;
constexpr float kChoiceWidth = 540;

Phrase Text(std::string_view entry) { return Tr(kScreensTable, entry); }

void AddPresses(Object& row, const std::vector<Press>& presses, float width) {
  for (const Press& press : presses)
    AddButton(row, Text(press.entry), press.action, Sized(width, kControlHeight), press.look);
}

// Shows its object's child 0, the box, exactly while the label on top of it has something to say.
class ShownWhileSpeaking final : public Component {
 public:
  // Needs `line` set before the first update, as it is used unchecked. It switches the child and
  // not its own object, so the component itself stays active and can show the box again.
  void Update() override { Owner().Child(0).SetActive(!line->Text().empty()); }

  Ref<Label> line;
};

}  // namespace

// The box must be added before the label: that makes it child 0, which ShownWhileSpeaking relies
// on, and leaves the label beside it, not inside it.
LineBox AddLineBox(Object& canvas) {
  constexpr Shape kBox{Faded(kCream, 0.95f), Faded(kBlush, 0.95f), 24, kPink, 3, 14};
  Object& root = AddGroup(canvas, "DialogueBox", At(anchor::kBottom, {0, kMargin}, kTextBoxSize));
  Object& box = AddShape(root, Fill(), kBox).Owner();
  AddImage(box, Icon("blossom"), At(anchor::kBottomRight, {16, -14}, {58, 58}));
  Label& line = AddLabel(root, "", Inset(40, 22, 48, 18), Aligned(Resized(kBody, 28), anchor::kTopLeft));
  return {root, line};
}

void AddTextBox(Object& canvas, game::EndingDialogue& ending) {
  const LineBox box = AddLineBox(canvas);
  ending._text = box.line;
  // Here the whole root is switched off, label included, and the ending holds both parts to show
  // them itself.
  box.root.SetActive(false);
  ending._textBox = box.root;
}

Label& AddSubtitleBox(Object& canvas) {
  const LineBox box = AddLineBox(canvas);
  // The root stays on, and only its box comes and goes with the text.
  box.root.Add<ShownWhileSpeaking>().line = box.line;
  return box.line;
}

Object& AddClearingDark(Object& canvas, float holdSeconds, float fadeSeconds) {
  Object& dark = AddFadeFromBlack(canvas, holdSeconds, fadeSeconds);
  // Off until the caller wants it, so the dark does not cover the scene at the start.
  dark.SetActive(false);
  return dark;
}

Object& AddChoice(Object& canvas, std::string name, const Press& left, const Press& right, float height) {
  // The row is exactly two buttons and one gap wide, 2 * 540 + 40 = 1120; `height` is its distance
  // from the bottom edge.
  Object& row = AddRow(canvas, At(anchor::kBottom, {0, height}, {2 * kChoiceWidth + 40, kControlHeight}), 40);
  row.SetName(std::move(name));
  AddPresses(row, {left, right}, kChoiceWidth);
  row.SetActive(false);
  return row;
}

Object& AddEndScreen(Object& canvas, std::string_view kind, std::string_view title,
                     const std::vector<Press>& buttons, std::string achievement) {
  const Dialog card = AddDialog(canvas, Text(kind), kEndCardSize);
  AddLabel(card.body, Text(title), Sized(0, 130), Resized(kTitle, 56));
  Object& row = AddRow(card.body, Sized(0, kControlHeight), 24);
  // Two buttons take 2 * 250 + 24 = 524 of the card's 640; a third would need 798 and not fit.
  AddPresses(row, buttons, kEndButtonWidth);
  // An empty name means that the card carries no achievement.
  if (!achievement.empty()) {
    auto& seen = card.root.Add<game::SetAchievement>();
    seen.AchievementName = std::move(achievement);
    seen.onStart = true;
  }
  card.root.SetActive(false);
  return card.root;
}

Press ContinueButton(game::EndingDialogue& ending) {
  return {"Continue", [ending = Ref<game::EndingDialogue>{ending}] { ending->ContinueToThanksScreen(); },
          Look::kPrimary};
}

Press MenuButton(game::EndingDialogue& ending) {
  // No look is given, so the button keeps the default one, which suits it beside a primary button.
  return {"MainMenu", [ending = Ref<game::EndingDialogue>{ending}] { ending->BackToMenu(); }};
}

Object& AddThanksScreen(Object& canvas, game::EndingDialogue& ending) {
  const Dialog card = AddDialog(canvas, Text("Thanks"), kEndCardSize);
  AddLabel(card.body, Text("ThanksNote"), Sized(0, 150), Resized(kBody, 26));
  Press menu = MenuButton(ending);
  // It is the only button on this card, so it is raised to the primary look.
  menu.look = Look::kPrimary;
  AddPresses(card.body, {menu}, kEndButtonWidth);
  card.root.SetActive(false);
  return card.root;
}

}  // namespace content::endings
