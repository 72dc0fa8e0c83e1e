/*
 * Lays out the touch screen's joystick, look area and buttons from one table, kButtons, which the
 * chosen TouchLayout filters. Every round button starts as the same bare pad from AddTouchPad;
 * AddTouchButton then adds a virtual input to it, and AddHudButton a callback. WeaponDial.cpp
 * builds its slots on the same pad.
 */
#include "content/widgets/TouchControls.h"

namespace content::ui {
namespace {

constexpr Shape kPad{
    .fill = Faded(kNight, 0.45f), .radius = kRound, .outline = Faded(kWhite, 0.8f), .outlineWidth = 2.5f};

struct TouchButton {
  const char* name;
  const char* icon;
  // The controller picture that prompts show for it, worn as a badge.
  const char* badge;
  Place place;
  bool inStreet;
  // Left out of a row, it is empty, and the button then drives the virtual input called `name`;
  // only Tab and Escape press a real key.
  std::optional<Key> key;
};

// Measured from the screen's bottom right corner to the button's centre. Interact, at 258, 164
// with size 104, covers 206 to 310 from the right edge and 112 to 216 from the bottom.
constexpr Place UnderThumb(float left, float up, float size) {
  return {anchor::kBottomRight, anchor::kBottomRight, anchor::kCentre, {-left, up}, {size, size}};
}

// The four actions lie as they do on a controller.
constexpr TouchButton kButtons[] = {
    {"Interact", "hand", "x", UnderThumb(258, 164, 104), true},
    {"Kill", "skull", "b", UnderThumb(74, 164, 92), false},
    {"Y", "up", "y", UnderThumb(162, 254, 92), false},
    {"A", "drop", "a", UnderThumb(162, 72, 92), false},
    {"Run", "run", nullptr, UnderThumb(60, 300, 76), true},
    {"Crouch", "crouch", nullptr, UnderThumb(290, 54, 76), true},
    {"RB", "laugh", nullptr, UnderThumb(60, 392, 72), true},
    {"Tab", "phone", nullptr, At(anchor::kTopRight, {-kMargin - 84, -20}, {72, 72}), true, Key::kTab},
    {"Escape", "pause", nullptr, At(anchor::kTopRight, {-kMargin, -20}, {72, 72}), true, Key::kEscape},
};

Joystick& AddJoystick(Object& parent) {
  Object& base = AddShape(parent, At(anchor::kBottomLeft, {56, 48}, {220, 220}), kPad).Owner();
  base.SetName("Joystick");
  AddShape(base, Fill(48), {.radius = kRound, .outline = Faded(kWhite, 0.3f), .outlineWidth = 2});
  auto& joystick = base.Add<Joystick>();
  joystick.knob = AddShape(base, Sized(96, 96), {kBlush, kPink, kRound, kWhite, 3, 6}).Require<Rect>();
  return joystick;
}

void AddButtons(Object& parent, TouchLayout layout) {
  Object& buttons = AddGroup(parent, "TouchButtons");
  for (const TouchButton& button : kButtons) {
    // The street drops Kill, Y and A, which leaves six. With kNoButtons the group is still made,
    // but stays empty.
    if (layout == TouchLayout::kNoButtons || (layout == TouchLayout::kStreet && !button.inStreet)) continue;
    const auto target = button.key ? VirtualButton::Target{*button.key} : VirtualButton::Target{button.name};
    Object& pad = AddTouchButton(buttons, button.name, Icon(button.icon), target, button.place).Owner();
    if (button.badge) AddImage(pad, PadPicture(button.badge), At(anchor::kTopLeft, {-4, 4}, {34, 34}));
  }
}

}  // namespace

TouchControls AddTouchControls(Object& canvas, TouchLayout layout) {
  Object& root = AddGroup(canvas, "TouchControls");
  // Comes first, so that the joystick and the buttons lie over it and get their touches.
  auto& lookArea = AddGroup(root, "LookArea").Add<PointerArea>();
  Joystick& joystick = AddJoystick(root);
  AddButtons(root, layout);
  return {root, joystick, lookArea};
}

Object& AddTouchPad(Object& parent, std::string name, Sprite icon, const Place& place) {
  Object& pad = AddShape(parent, place, kPad).Owner();
  pad.SetName(std::move(name));
  // Anchored from 23% to 77% of the pad, the icon grows with it: about 50 units on a pad of 92. It
  // has to stay the pad's child 0, where AddTouchSlots looks for it.
  AddImage(pad, std::move(icon), {Vec2{0.23f}, Vec2{0.77f}});
  return pad;
}

VirtualButton& AddTouchButton(Object& parent, std::string name, Sprite icon, VirtualButton::Target target,
                              const Place& place) {
  return AddTouchPad(parent, std::move(name), std::move(icon), place).Add<VirtualButton>(std::move(target));
}

Button& AddHudButton(Object& parent, std::string name, Sprite icon, Action onClick, const Place& place) {
  auto& button = AddTouchPad(parent, std::move(name), std::move(icon), place).Add<Button>();
  button.navigable = false;
  button.onClick = std::move(onClick);
  return button;
}

}  // namespace content::ui
