// The drawings under assets/art, by name.
#pragma once

#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/ui/Sprite.h"

namespace content::ui {

// White, to be tinted.
inline constexpr std::string_view kTintedIcons[] = {
    "back",   "bag",    "book",   "camera", "cart",   "chat",   "check",    "clock", "close",
    "crouch", "door",   "down",   "drop",   "eye",    "face",   "gallery",  "gear",  "globe",
    "hair",   "hand",   "hat",    "heart",  "home",   "info",   "laugh",    "left",  "lock",
    "menu",   "minus",  "music",  "pan",    "pause",  "pencil", "person",   "phone", "play",
    "plus",   "replay", "right",  "run",    "selfie", "shirt",  "shirt-ad", "siren", "skull",
    "star",   "sun",    "sunset", "train",  "trash",  "trophy", "up",       "video"};
// In their own colours: the things she carries, gives and earns, and the marks over the world.
inline constexpr std::string_view kColouredIcons[] = {
    "arrow", "blossom",  "emerald", "flowers", "marker", "no-photo", "yen",      "axe",
    "bat",   "chainsaw", "hammer",  "katana",  "knife",  "pipe",     "scissors", "shovel"};
inline Sprite Icon(std::string_view name) { return {"icons/" + std::string(name)}; }

// Keycaps with their legends; ctrl, esc, shift and tab are wide keys.
inline constexpr std::string_view kKeys[] = {"0",    "1", "2",     "3",   "4",     "a",    "c",
                                             "ctrl", "d", "e",     "esc", "f",     "left", "mouse",
                                             "q",    "r", "right", "s",   "shift", "tab",  "w"};
inline Sprite KeyPicture(std::string_view key) { return {"keys/" + std::string(key)}; }

// A controller's buttons, in the game's own shapes.
inline constexpr std::string_view kPadButtons[] = {"a",    "b",    "x",     "y",          "lb",
                                                   "rb",   "rt",   "back",  "start",      "up",
                                                   "down", "left", "right", "stick-left", "stick-right"};
inline Sprite PadPicture(std::string_view button) { return {"pad/" + std::string(button)}; }

// By locale code.
inline Sprite Flag(std::string_view code) { return {"flags/" + std::string(code)}; }

}  // namespace content::ui
