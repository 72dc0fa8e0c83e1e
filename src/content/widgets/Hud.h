// The on-screen display of the school and the city, piece by piece. Each knows its own place on the canvas.
#pragma once

#include "content/widgets/Widgets.h"

namespace content::ui {

// Kept free for the displays that are built elsewhere. The left column holds the clock, the balances, the
// sanity and the police's countdown, and below them the message feed, clear of the phone that the pause
// brings out at the right, of its camera's controls and of a thumb's joystick.
inline constexpr float kLeftColumnWidth = 236;
inline constexpr Place kSanityPlace = At(anchor::kTopLeft, {kMargin, -150}, {kLeftColumnWidth, 36});
inline constexpr Place kCountdownPlace = At(anchor::kTopLeft, {kMargin, -194}, {kLeftColumnWidth, 60});
inline constexpr Place kNoticePlace = At(anchor::kTopRight, {-kMargin, -192}, {340, 72});
inline constexpr Place kWeaponDialPlace = At(anchor::kBottomRight, {-kMargin, kMargin}, {210, 210});
inline constexpr Place kTouchSlotsPlace = At(anchor::kBottom, {-40, 14}, {360, 80});

// Everything that the phone's camera, or a game over, clears off the screen. Made on the first call; give it
// as the parent of the pieces below.
Object& HudRoot(Object& canvas);

struct ClockDisplay {
  Object& root;
  Label& time;
  Label& phase;
};
ClockDisplay AddClock(Object& parent);

struct BalanceDisplay {
  Object& root;
  Label& emeralds;
  Label& yen;
};
BalanceDisplay AddBalances(Object& parent);

// Hidden at first. Child 1 is the label.
Object& AddObjectiveBanner(Object& parent);
// The label's own object is all there is to it.
Label& AddHintLine(Object& parent, Phrase text = {});
// Where spoken lines are typed. Empty, it shows nothing.
Label& AddSubtitle(Object& parent);

struct FeedDisplay {
  Object& panel;
  // The Label is on its root.
  Template line;
};
FeedDisplay AddMessageFeed(Object& parent);

struct ConversationDisplay {
  // Hidden at first. Its Animator has the bool "Close".
  Object& panel;
  // Children 0 to 3 are the pictures for "Hi", "Compliment", "Follow" and "Bye", each with its label below
  // it. A finger can press them.
  Object& choices;
  Slider& timer;
};
ConversationDisplay AddConversationPanel(Object& canvas);

// Hidden at first.
Object& AddGameOverPanel(Object& canvas, Action replay, Action mainMenu);

// Where a reminder of the controls is shown: the school has every one; the town has no weapons and no laugh;
// her flat has nothing to use by hand either.
enum class HintsFor { kSchool, kTown, kHome };
// A reminder of the keys or buttons that do something there, which fades after a while. A phone shows none.
Object& AddControlsHint(Object& parent, HintsFor place = HintsFor::kSchool);
// Shows its child 0 to a player at the keyboard, the mouse or the screen, and its child 1 to one with a
// controller.
void ShowByDevice(Object& twoChildren);

}  // namespace content::ui
