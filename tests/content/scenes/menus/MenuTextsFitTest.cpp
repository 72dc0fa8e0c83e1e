// Every text of every screen from launch to the school gate fits its box, in each language, on a small
// screen, a large one and a long phone.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{960, 540}, {1920, 1080}, {2400, 1080}};

// Controls go by their names, which are the same in every language.
struct Step {
  std::vector<std::string> clicks;
  // What the page is called in a report.
  const char* page;
};

// Each step starts on the page where the step before it ended, so the order matters. After Arisu's
// chapter, for example, Back is pressed twice, once to the modes and once to the front page,
// before Language can be clicked.
const std::vector<Step> kMenuPages = {
    {{}, "main menu"},
    {{"Settings"}, "settings"},
    {{"Back", "Endings"}, "endings"},
    {{"Back", "Controls"}, "controls"},
    {{"Back", "Play"}, "modes"},
    {{"Story"}, "Sakura's chapter"},
    {{"NextChapter"}, "Dav's chapter"},
    {{"NextChapter"}, "Arisu's chapter"},
    {{"Back", "Back", "Language"}, "language screen"},
    {{"Continue", "Support"}, "support screen"},
    {{"Back", "Play", "Free Roam"}, "uniforms"},
};

class MenuTextsFit : public testing::TestWithParam<std::string> {
 protected:
  // Gathers the overflowing texts instead of failing at the first, so that one run reports the
  // misfits of this language together, each with its screen size and page.
  void Look(Driver& driver, const Size& size, const std::string& page) {
    for (const std::string& text : driver.Overflow()) {
      failures.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + page + ": " +
                         text);
    }
  }

  std::unique_ptr<Driver> Launch(const std::string& scene, const Size& size,
                                 Hands hands = Hands::kKeyboardAndMouse) {
    return std::make_unique<Driver>(playtest::Options{.dataDir = folder.Path(),
                                                      .scene = scene,
                                                      .locale = GetParam(),
                                                      .width = size.width,
                                                      .height = size.height,
                                                      .hands = hands});
  }

  support::TempDir folder;
  std::vector<std::string> failures;
};

TEST_P(MenuTextsFit, OnEveryScreen) {
  for (const Size& size : kSizes) {
    // The temporary driver lives until the end of this statement, long enough for Look to read it.
    // With touch the start screen opens on the warning, so no click is needed first.
    Look(*Launch("StartScreen", size, Hands::kTouch), size, "start screen on a phone");
    {
      // The braces end this driver before the next one starts on the same data folder.
      const auto phone = Launch("MainMenu", size, Hands::kTouch);
      phone->Click("Controls");
      Look(*phone, size, "controls on a phone");
    }
    Look(*Launch("LoadingScene", size), size, "loading");
    const auto launched = Launch("StartScreen", size);
    Driver& driver = *launched;
    Look(driver, size, "display settings");
    driver.Click("Continue");
    Look(driver, size, "warning");
    driver.Click("I understand");
    // The clicks that follow need the menu's front page, so a failed wait ends the test here.
    ASSERT_TRUE(driver.WaitForScene("MainMenu"));
    for (const Step& step : kMenuPages) {
      for (const std::string& control : step.clicks) {
        driver.Click(control);
        driver.Wait(0.2);
      }
      Look(driver, size, step.page);
    }
    // Look measures whatever is on show, so this confirms that the walk really ended on the
    // uniforms.
    EXPECT_EQ(driver.SceneName(), "ChooseSchoolwears");
  }
  std::string report;
  for (const std::string& failure : failures) report += "\n  " + failure;
  EXPECT_TRUE(failures.empty()) << "texts that do not fit:" << report;
}

std::vector<std::string> Locales() { return {"en", "pt-BR", "es", "fr", "de", "it"}; }

// GoogleTest allows only letters, digits and underscores in a parameter's name, so pt-BR becomes
// ptBR.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, MenuTextsFit, testing::ValuesIn(Locales()), [](const auto& info) {
  std::string name = info.param;
  std::erase(name, '-');
  return name;
});

}  // namespace
