// The real school through a whole day, over several seeds: every student chats before class, sits down at
// lunch, and all but the senpai leave after school, none of them jittering or walking through a wall.
#include <gtest/gtest.h>

#include <string_view>

#include "game/frame/DayCycle.h"
#include "playtest/Driver.h"
#include "support/DayWatch.h"
#include "support/TempDir.h"

namespace {

using playtest::Driver;

// A change of phase may bring up a full-screen ad, which holds the school still until it is closed.
void ChangeTime(Driver& driver, std::string_view phase) {
  driver.The<game::DayCycle>().ChangeTime(phase);
  driver.Frame();
  if (!driver.Ad().empty()) driver.CloseAd();
}

TEST(SchoolDay, EveryStudentChatsLunchesAndAllButTheSenpaiGoHomeOverSeveralSeeds) {
  for (const std::uint64_t seed : {1, 7}) {
    SCOPED_TRACE(seed);
    support::TempDir data;
    Driver stage{{.dataDir = data.Path(), .scene = "School", .seed = seed}};
    support::DayWatch watch{stage.GetScene()};
    ASSERT_EQ(watch.Records().size(), 20u);

    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.chatted; }, 240));
    ChangeTime(stage, game::phase::kLunchTime);
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.satAtLunch; }, 240));
    ChangeTime(stage, game::phase::kAfterSchool);
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.senpai; }, 240));

    for (const support::DayWatch::Record& record : watch.Records()) {
      SCOPED_TRACE(record.name);
      EXPECT_TRUE(record.chatted);
      EXPECT_TRUE(record.satAtLunch);
      EXPECT_EQ(static_cast<bool>(record.root), record.senpai) << "all but the senpai have gone home";
      EXPECT_EQ(record.reversals, 0);
      EXPECT_EQ(record.throughWalls, 0);
    }
  }
}

}  // namespace
