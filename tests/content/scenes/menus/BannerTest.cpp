// The banner of the menu's front page stays on that page: whichever button leads away from it puts it away,
// so that it covers nothing on the screen that comes next.
#include <gtest/gtest.h>

#include "playtest/Driver.h"

namespace {

struct Way {
  const char* button;
  const char* scene;
};

TEST(FrontPageBanner, IsPutAwayByEachButtonThatLeavesThePage) {
  for (const Way way : {Way{"Language", "LanguageScreen"}, Way{"Support", "SupportScreen"},
                        Way{"Customise", "CharacterCustom"}}) {
    SCOPED_TRACE(way.button);
    playtest::Driver driver{{.scene = "MainMenu"}};
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == "Banner_Android"; }, 1));
    driver.Click(way.button);
    ASSERT_TRUE(driver.WaitForScene(way.scene));
    driver.Wait(0.5);
    EXPECT_EQ(driver.Ad(), "");
  }
}

}  // namespace
