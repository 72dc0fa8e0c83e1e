// Our next game is announced on the menu once after installing, and its button opens the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/storage/SavedValues.h"
#include "playtest/Driver.h"
#include "support/Hands.h"

namespace {

using namespace engine;

constexpr const char* kLink = "https://example.org/next-game";
constexpr const char* kAnnouncement = "Our next game is out. Would you like to see its page?";

TEST(Announcement, ShowsOnTheFirstVisitAfterInstallingOnlyAndOpensItsPage) {
  const auto data = std::filesystem::temp_directory_path() / ("vantrel-announce-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  setenv("VANTREL_ANNOUNCED_APP_LINK", kLink, 1);
  std::vector<std::string> opened;
  {
    playtest::Driver driver{{.dataDir = data.string(), .scene = "MainMenu"}};
    driver.Use<Application>().browser = [&](const std::string& url) { opened.push_back(url); };
    EXPECT_TRUE(driver.Shows(kAnnouncement));
    EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetInt("QuorrelAnnouncement"), 1);
    driver.Click("HaveALook");
    EXPECT_EQ(opened, std::vector<std::string>{kLink});
    driver.Click("Back");
    EXPECT_FALSE(driver.Shows(kAnnouncement));
  }
  // The next launch, with the same saves: it stays away.
  {
    playtest::Driver driver{{.dataDir = data.string(), .scene = "MainMenu"}};
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Shows(kAnnouncement));
  }
  unsetenv("VANTREL_ANNOUNCED_APP_LINK");
  std::filesystem::remove_all(data);

  // Without a page there is nothing to announce, and nothing is marked as shown.
  playtest::Driver driver{{.scene = "MainMenu"}};
  EXPECT_FALSE(driver.Shows(kAnnouncement));
  EXPECT_FALSE(driver.GetEngine().Use<SavedValues>().Has("QuorrelAnnouncement"));
}

}  // namespace
