// The game's colours: a bright, pastel spring by the sea, with one hard red for what lies under it.
#pragma once

#include "engine/core/Math.h"

namespace content::palette {

using engine::Color;
using engine::Rgb;

// Neutrals
inline constexpr Color kSnow = Rgb(0xFDFBF7);
inline constexpr Color kCream = Rgb(0xF8EFDC);
inline constexpr Color kMist = Rgb(0xDDE2EA);
inline constexpr Color kSteel = Rgb(0xAAB4C4);
inline constexpr Color kSlate = Rgb(0x6F7A92);
inline constexpr Color kIron = Rgb(0x474C63);
inline constexpr Color kInk = Rgb(0x2A2438);

// Accents
inline constexpr Color kBlossom = Rgb(0xFFC4D8);
inline constexpr Color kBlossomPale = Rgb(0xFFE3EC);
inline constexpr Color kPink = Rgb(0xFF8FB8);
inline constexpr Color kRose = Rgb(0xE8558A);
inline constexpr Color kCoral = Rgb(0xF58873);
inline constexpr Color kOrange = Rgb(0xF7A652);
inline constexpr Color kLemon = Rgb(0xFFE483);
inline constexpr Color kGold = Rgb(0xF0C04E);
inline constexpr Color kMint = Rgb(0xA5E3C6);
inline constexpr Color kEmerald = Rgb(0x3DC48E);
inline constexpr Color kTeal = Rgb(0x4FB0B2);
inline constexpr Color kSkyBlue = Rgb(0x9CD2F5);
inline constexpr Color kBlue = Rgb(0x5A8FDC);
inline constexpr Color kNavy = Rgb(0x34406E);
inline constexpr Color kLavender = Rgb(0xC7B5EE);
inline constexpr Color kViolet = Rgb(0x8A68C9);
inline constexpr Color kPlum = Rgb(0x5A3562);
inline constexpr Color kCrimson = Rgb(0xC93A4E);
inline constexpr Color kBlood = Rgb(0xD3173A);
inline constexpr Color kBloodDark = Rgb(0xA10F2E);

// Land and water
inline constexpr Color kGrass = Rgb(0x9DD37C);
inline constexpr Color kGrassDark = Rgb(0x7DBE6C);
inline constexpr Color kLeaf = Rgb(0x63B072);
inline constexpr Color kLeafDark = Rgb(0x468F68);
inline constexpr Color kBark = Rgb(0x7D5A50);
inline constexpr Color kSoil = Rgb(0x9A7558);
inline constexpr Color kSand = Rgb(0xF4E3B8);
inline constexpr Color kRock = Rgb(0xA7A3AE);
inline constexpr Color kSea = Rgb(0x3C9FD6);
inline constexpr Color kShallows = Rgb(0x7FDDD8);
inline constexpr Color kFoam = Rgb(0xF2FCFF);

// The school uniforms, worn and hung in the lockers alike
inline constexpr Color kUniformBlue = Rgb(0x4660A8);
inline constexpr Color kCharcoal = Rgb(0x35344A);
inline constexpr Color kBowRed = Rgb(0xE8435F);

// Buildings and furniture
inline constexpr Color kPlaster = Rgb(0xF7F0E4);
inline constexpr Color kConcrete = Rgb(0xCFCCCB);
inline constexpr Color kPaving = Rgb(0xE6DACB);
inline constexpr Color kAsphalt = Rgb(0x7B7F92);
inline constexpr Color kBrick = Rgb(0xD48E78);
inline constexpr Color kRoof = Rgb(0x5F86A8);
inline constexpr Color kGlass = Rgb(0xB5E0F2);
inline constexpr Color kWoodLight = Rgb(0xE8C594);
inline constexpr Color kWood = Rgb(0xC99A68);
inline constexpr Color kWoodDark = Rgb(0x8F6648);
inline constexpr Color kChalkboard = Rgb(0x3F6F5E);
inline constexpr Color kLampLight = Rgb(0xFFF3C9);

// The colour with its brightness scaled, or another alpha.
constexpr Color Shaded(const Color& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}
constexpr Color Faded(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace content::palette
