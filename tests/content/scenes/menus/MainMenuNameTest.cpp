// Every screen's way back names the main menu in the same words, in each language.
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "support/Stage.h"

namespace {

using namespace engine;

struct Entry {
  const char* table;
  const char* entry;
};

// The pause menus, the end cards of the endings, Killer Rush, the police's verdict and the finale.
constexpr Entry kWaysToTheMenu[] = {{"Interface", "MainMenu"},
                                    {"EndScreens", "MainMenu"},
                                    {"KillerRush", "MainMenu"},
                                    {"PoliceTable", "Main menu"},
                                    {"KillThemAllEnding", "Main menu"}};

TEST(MainMenuName, IsWrittenAlikeOnEveryScreen) {
  support::Stage stage{[](Scene&) {}};
  auto& texts = stage.GetEngine().Use<Localization>();
  for (const Locale& locale : texts.Available()) {
    const std::string first = texts.GetIn(locale.code, kWaysToTheMenu[0].table, kWaysToTheMenu[0].entry);
    for (const Entry& way : kWaysToTheMenu) {
      ASSERT_TRUE(texts.Has(locale.code, way.table, way.entry)) << locale.code << " " << way.table;
      EXPECT_EQ(texts.GetIn(locale.code, way.table, way.entry), first) << locale.code << " " << way.table;
    }
  }
}

}  // namespace
