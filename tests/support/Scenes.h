// The scenes that the game registers, by name: tests that visit each of them share the list.
#pragma once

namespace support {

inline constexpr const char* kScenes[] = {"StartScreen",      "MainMenu",
                                          "LanguageScreen",   "SupportScreen",
                                          "LoadingScene",     "ChooseSchoolwears",
                                          "CharacterCustom",  "CREATE YOUR RIVAL",
                                          "DEMO JAPAN",       "Apartment",
                                          "School",           "PoliceScene",
                                          "SakuraEnding",     "SakuraAlternativeEnding",
                                          "DavEnding",        "ArisuEnding",
                                          "KillThemAllFinal", "KillerRush"};

}  // namespace support
