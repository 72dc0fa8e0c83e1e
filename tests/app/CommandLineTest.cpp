// A mistake on the command line is told in one line, and the game does not start.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace {

struct Outcome {
  int exitCode;
  std::string told;
  bool started;
};

// Takes the words by value because the parser needs the program's name put in front and writable
// characters to point at.
Outcome Launch(std::vector<std::string> words) {
  support::TempDir folder;
  app::LaunchOptions options{.dataDir = folder.Path()};
  CLI::App parser{"", "vantrel"};
  app::AddLaunchOptions(parser, options);
  words.insert(words.begin(), "vantrel");
  // These pointers reach into the strings of words, so that vector must not change or go away
  // until RunProgram has returned.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  bool started = false;
  testing::internal::CaptureStderr();
  const int code = app::RunProgram(parser, static_cast<int>(argv.size()), argv.data(), [&] {
    app::App game{options};
    // Set only once the App has been constructed, so an exception from its constructor also counts
    // as not started.
    started = true;
  });
  return {code, testing::internal::GetCapturedStderr(), started};
}

TEST(CommandLine, AMistakeIsToldInOneLineAndEndsTheRun) {
  struct Case {
    std::vector<std::string> words;
    std::string told;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--scene", "Nowhere"}, "unknown scene \"Nowhere\""},
      {{"--locale", "xx"}, "unknown locale \"xx\""},
      {{"--size", "12x"}, "a size in pixels"},
      {{"--chapter", "9"}, "--chapter"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.words.front());
    const Outcome outcome = Launch(test.words);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_FALSE(outcome.started);
    EXPECT_NE(outcome.told.find(test.told), std::string::npos) << outcome.told;
    // The first line break must also be the last character. Empty output would pass here, since
    // both sides wrap to npos, but the check above has already failed it.
    EXPECT_EQ(outcome.told.find('\n'), outcome.told.size() - 1) << "one line: " << outcome.told;
  }
}

TEST(CommandLine, KnownWordsStartTheGame) {
  const Outcome outcome = Launch({"--scene", "School", "--locale", "es", "--size", "960x540"});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.told;
  EXPECT_TRUE(outcome.started);
}

}  // namespace
