// One seed and one script make one run: the state that the driver reports after it is the same every time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace playtest {
namespace {

// To her desk, through the morning class, then out to the corridor at a run.
const std::vector<std::string> kScript = {"goto Desk",  "key E down",
                                          "wait 2.5",   "key E up",
                                          "wait 5",     "key \"Left Shift\" down",
                                          "key W down", "wait 1.5",
                                          "key W up",   "key \"Left Shift\" up",
                                          "wait 1",     "state"};

std::vector<std::string> Play(std::uint64_t seed) {
  support::TempDir folder;
  Driver driver{{.dataDir = folder.Path(), .scene = "School", .seed = seed}};
  std::vector<std::string> answers;
  for (const std::string& line : kScript) answers.push_back(Execute(driver, line));
  return answers;
}

TEST(Repeat, TheSameSeedAndScriptGiveTheSameState) {
  const std::vector<std::string> first = Play(7);
  for (const std::string& answer : first) EXPECT_EQ(answer.rfind("{\"ok\":true", 0), 0) << answer;
  EXPECT_EQ(Play(7), first);
}

}  // namespace
}  // namespace playtest
