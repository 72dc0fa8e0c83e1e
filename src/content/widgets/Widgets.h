// Themed builders for every screen. The canvas is at least 1280 by 720 units, y up.
//
//   Object& canvas = ui::AddCanvas(scene);
//   ui::Dialog shop = ui::AddDialog(canvas, Tr("Shop", "Title"), {560, 420});
//   ui::AddButton(shop.body, Tr("Shop", "Buy"), [store] { store->Buy(); });
//   ui::AddBackButton(shop.body, [root = Ref<Object>(shop.root)] { root->SetActive(false); });
//   shop.root.SetActive(false);
//
// A control's object is named after its text or table entry. Focus and navigation need no wiring.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/widgets/Icons.h"
#include "content/widgets/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace content::ui {

using Action = std::function<void()>;

// A control in a column: as wide as the column.
inline constexpr Place kLine = Sized(0, kControlHeight);

// The scene's one canvas, made on the first call. Its child 0 is the container for prompts and markers.
Object& AddCanvas(Scene& scene);

// An unseen box, for grouping and hiding things together.
Object& AddGroup(Object& parent, std::string name, const Place& place = Fill());
// Groups that line their children up; see Stack.
Object& AddColumn(Object& parent, const Place& place, float spacing = 12, Vec2 align = anchor::kCentre);
Object& AddRow(Object& parent, const Place& place, float spacing = 12, Vec2 align = anchor::kCentre);
Object& AddGrid(Object& parent, const Place& place, int columns, float spacing = 12);

// A drawn box that lets presses through.
Image& AddShape(Object& parent, const Place& place, const Shape& shape);
Image& AddImage(Object& parent, Sprite sprite, const Place& place, Color tint = kWhite);
// A card that covers what lies under it.
Object& AddPanel(Object& parent, std::string name, const Place& place, const Shape& shape = kCard);
// Dims and covers the whole screen, and fades in when shown. Put a modal panel in it.
Object& AddScrim(Object& parent, std::string name);
// A pastel sky with blossoms, for screens with no world behind them.
Object& AddBackdrop(Object& parent);

// A titled card in the middle of a scrim. `root` shows and hides it all; `body` is a column.
struct Dialog {
  Object& root;
  Object& card;
  Object& body;
  Label& title;
};
Dialog AddDialog(Object& parent, Phrase title, Vec2 size);

Label& AddLabel(Object& parent, Phrase text, const Place& place, const TextStyle& style = kBody);
// Large outlined lettering.
Label& AddTitle(Object& parent, Phrase text, const Place& place = At(anchor::kTop, {0, -28}, {1000, 90}));

enum class Look { kPlain, kPrimary, kDanger };

// Child 0 is the label; with an icon, child 1 is its image.
Button& AddButton(Object& parent, Phrase text, Action onClick, const Place& place = kLine,
                  Look look = Look::kPlain, Sprite icon = {});
Button& AddIconButton(Object& parent, std::string name, Sprite icon, Action onClick,
                      const Place& place = Sized(kControlHeight, kControlHeight), Look look = Look::kPlain);
// Reads "Back" in the player's language, and answers to Escape and B as well.
Button& AddBackButton(Object& parent, Action onClick, const Place& place = kLine);
// An empty button to fill with pictures and texts.
Button& AddTile(Object& parent, std::string name, Action onClick, const Place& place);

// These show their text on the left and the control on the right; with no text the control takes it all.
Toggle& AddToggle(Object& parent, Phrase text, bool on, std::function<void(bool)> onChange,
                  const Place& place = kLine);
Slider& AddSlider(Object& parent, Phrase text, float minValue, float maxValue, float value,
                  std::function<void(float)> onChange, const Place& place = kLine);
Dropdown& AddDropdown(Object& parent, Phrase text, std::vector<Phrase> options,
                      std::function<void(int)> onChange, const Place& place = kLine);
// "<  text  >". The arrows are named "<key>Previous" and "<key>Next". Returns the label between them.
Label& AddStepper(Object& parent, Phrase text, std::function<void(bool next)> onStep,
                  const Place& place = kLine);
// A controller gets an on-screen keyboard for it.
TextField& AddTextField(Object& parent, Phrase placeholder, std::function<void(const std::string&)> onChange,
                        const Place& place = kLine);
// A bar that shows a value from 0 to 1.
Slider& AddMeter(Object& parent, const Place& place, Color color = kPink);

// A story's text box along the bottom of the screen, with the speaker's name on a tab.
struct DialogueBox {
  Object& root;
  Label& speaker;
  Label& line;
};
DialogueBox AddDialogueBox(Object& parent);

// For clips that fade a piece of the interface.
void SetOpacity(Object& object, float opacity);

// Hidden at first. Once shown it fades to black over `fadeSeconds` and stays.
Object& AddBlackScreen(Object& parent, float fadeSeconds = 0.4f);
// Shown at first, and each time it is shown again: black for `holdSeconds`, then it clears and hides itself.
Object& AddFadeFromBlack(Object& parent, float holdSeconds = 0, float fadeSeconds = 0.6f);

}  // namespace content::ui
