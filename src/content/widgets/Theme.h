// The one look of every screen: cream cards, plum ink and cherry-blossom pink.
#pragma once

#include "content/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace content::ui {

inline constexpr Color kInk = Rgb(0x4A2B4F);
inline constexpr Color kSoftInk = Rgb(0x86698C);
inline constexpr Color kNight = Rgb(0x2A1733);
inline constexpr Color kCream = Rgb(0xFFFAF7);
inline constexpr Color kBlush = Rgb(0xFFE4EE);
inline constexpr Color kPink = Rgb(0xFF8FB8);
inline constexpr Color kRose = Rgb(0xE8508A);
inline constexpr Color kLilac = Rgb(0xC9B3F0);
inline constexpr Color kSky = Rgb(0x8FD0F5);
inline constexpr Color kMint = Rgb(0x5FD3A8);
inline constexpr Color kGold = Rgb(0xFFCF5C);
inline constexpr Color kCrimson = Rgb(0xD8304F);
// Used for nothing but the ring round the control that is about to be pressed.
inline constexpr Color kFocus = Rgb(0x38B6FF);

// The gap kept to the screen's edge, and a control that a thumb can hit.
inline constexpr float kMargin = 24;
inline constexpr float kControlHeight = 56;

// Dark text, for cards.
inline constexpr TextStyle kHeading{.size = 36, .color = kRose, .bold = true};
inline constexpr TextStyle kBody{.size = 24, .color = kInk};
inline constexpr TextStyle kStrong{.size = 24, .color = kInk, .bold = true};
inline constexpr TextStyle kNote{.size = 19, .color = kSoftInk};
// Light, outlined text, for lying over the world or on glass.
inline constexpr TextStyle kTitle{.size = 64, .bold = true, .outline = kRose, .outlineWidth = 5};
inline constexpr TextStyle kCaption{.size = 24, .bold = true, .outline = kNight, .outlineWidth = 2.5f};

// A style with one thing changed: Left(Resized(kBody, 20)).
constexpr TextStyle Resized(TextStyle style, float size) {
  style.outlineWidth *= size / style.size;
  style.size = size;
  return style;
}
constexpr TextStyle Tinted(TextStyle style, Color color) {
  style.color = color;
  return style;
}
constexpr TextStyle Aligned(TextStyle style, Vec2 align) {
  style.align = align;
  return style;
}
constexpr TextStyle Left(TextStyle style) { return Aligned(style, anchor::kLeft); }
constexpr Color Faded(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }

// Any radius beyond half a box's height makes a pill of it.
inline constexpr float kRound = 1000;

inline constexpr Shape kCard{kCream, Rgb(0xFFF0F5), 26, kPink, 3, 18};
// A sunken part of a card.
inline constexpr Shape kWell{.fill = kBlush, .radius = 16};
// Dark and see-through, for the on-screen display.
inline constexpr Shape kGlass{
    .fill = Faded(kNight, 0.62f), .radius = 18, .outline = Faded(kBlush, 0.55f), .outlineWidth = 1.5f};

}  // namespace content::ui
