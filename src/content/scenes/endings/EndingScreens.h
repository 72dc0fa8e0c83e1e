// What the rivals' endings show over the picture: the box where the lines are typed, the choices that the
// player makes, the dark between shots and the screens that close the story.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/widgets/Widgets.h"

namespace game {
class EndingDialogue;
}

namespace content::endings {

inline constexpr std::string_view kScreensTable = "EndScreens";

// The box in which the endings' lines are typed, along the bottom of the screen, and its label.
struct LineBox {
  Object& root;
  Label& line;
};
LineBox AddLineBox(Object& canvas);

// The ending's box for its lines, along the bottom of the screen and hidden at first. The lines carry their
// speaker's name themselves.
void AddTextBox(Object& canvas, game::EndingDialogue& ending);

// A line box for a script that only sets its text: the box shows exactly while there is some.
Label& AddSubtitleBox(Object& canvas);

// Black that clears by itself each time it is shown; hidden at first.
Object& AddClearingDark(Object& canvas, float holdSeconds, float fadeSeconds);

// A button by its entry in the table of the end screens.
struct Press {
  std::string_view entry;
  ui::Action action;
  ui::Look look = ui::Look::kPlain;
};

// Two buttons side by side over the picture, hidden at first, named after their entries.
Object& AddChoice(Object& canvas, std::string name, const Press& left, const Press& right,
                  float height = 230);

// The card that closes one way through a story: whether it was the true or the other ending, its name and
// its buttons. Hidden at first. Once seen, any `achievement` is recorded for the main menu's gallery.
Object& AddEndScreen(Object& canvas, std::string_view kind, std::string_view title,
                     const std::vector<Press>& buttons, std::string achievement);

// The buttons of the endings' cards: on to the thanks, and back to the main menu.
Press ContinueButton(game::EndingDialogue& ending);
Press MenuButton(game::EndingDialogue& ending);

// The thanks, after a true ending. Hidden at first.
Object& AddThanksScreen(Object& canvas, game::EndingDialogue& ending);

}  // namespace content::endings
