// Every line, reply, choice and end screen of the endings fits its box in each language that the story is
// told in, accents and all, on a small screen, a large one and a long phone.
#include <gtest/gtest.h>

#include "content/scenes/endings/EndingWatch.h"
#include "support/TempDir.h"

namespace {

using endings::EndingWatch;
using playtest::Driver;

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{960, 540}, {1920, 1080}, {2400, 1080}};

struct Way {
  const char* scene;
  std::vector<const char*> choices;
  // Pressed on the end screen, to see the thanks too.
  bool thanks;
};
const Way kWays[] = {
    {"SakuraEnding", {}, true},
    {"SakuraAlternativeEnding", {}, true},
    {"DavEnding", {"Kill"}, false},
    {"DavEnding", {"Talk"}, false},
    {"ArisuEnding", {"LeftReply", "LeftReply", "Kill"}, true},
    {"ArisuEnding", {"RightReply", "RightReply", "Talk"}, false},
};

class EndingTextsFit : public testing::TestWithParam<std::string> {};

TEST_P(EndingTextsFit, OnEveryScreen) {
  std::vector<std::string> failures;
  for (const Size& size : kSizes) {
    for (const Way& way : kWays) {
      support::TempDir folder;
      Driver driver({.dataDir = folder.Path(),
                     .scene = way.scene,
                     .locale = GetParam(),
                     .width = size.width,
                     .height = size.height});
      EndingWatch watch{driver};
      for (const char* choice : way.choices) {
        ASSERT_TRUE(watch.PlayUntilShown(choice)) << way.scene << " never offered " << choice;
        driver.Click(choice);
      }
      ASSERT_TRUE(watch.PlayUntilShown("MainMenu")) << way.scene << " has no end screen";
      watch.Play(1);
      if (way.thanks) {
        driver.Click("Continue");
        watch.Play(1);
      }
      for (const std::string& text : watch.overflow)
        failures.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + way.scene +
                           ": " + text);
    }
  }
  EXPECT_TRUE(failures.empty()) << testing::PrintToString(failures);
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingTextsFit, testing::Values("en", "pt-BR", "es"),
                         [](const auto& info) {
                           return info.param == "pt-BR" ? std::string{"ptBR"} : info.param;
                         });

}  // namespace
