/*
 * Checks what saved values leave on disk by opening a second engine on the same folder, as a
 * restarted game would. Each test has a temporary folder of its own and reaches the file by a
 * flush, by ticks or by the engine's end.
 */
#include "engine/storage/SavedValues.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

class SavedValuesTest : public testing::Test {
 protected:
  // What a game started at this moment would find.
  int OnDisk(const char* key) { return Engine{{dir.Path()}}.Use<SavedValues>().GetInt(key, -1); }

  support::TempDir dir;
};

TEST_F(SavedValuesTest, KeepsEachTypeAcrossARestartAndReadsTheWrongTypeAsTheDefault) {
  const std::string awkward = "'); DROP TABLE saved; --";
  {
    Engine first{{dir.Path()}};
    auto& saved = first.Use<SavedValues>();
    saved.SetInt("int", 7);
    saved.SetFloat("float", 1);
    saved.SetString(awkward, "42");
    saved.SetInt("deleted", 1);
    saved.Flush();
    // Deleted after the flush, so the engine's end has to write the removal.
    saved.Delete("deleted");
  }
  Engine second{{dir.Path()}};
  auto& saved = second.Use<SavedValues>();
  EXPECT_EQ(saved.All(), (SavedValues::Map{{"int", 7}, {"float", 1.0f}, {awkward, "42"}}));
  EXPECT_EQ(saved.GetInt("float", 3), 3);
  // An index must be below the count: 7 is outside a count of 7 and gives 0, but fits a count of
  // 8.
  EXPECT_EQ(saved.GetIndex("int", 7), 0);
  EXPECT_EQ(saved.GetIndex("int", 8), 7);
}

TEST_F(SavedValuesTest, WritesAChangeWithinASecondAndNothingForAnUnchangedValue) {
  Engine engine{{dir.Path()}};
  auto& saved = engine.Use<SavedValues>();
  const auto playASecond = [&] {
    for (int frame = 0; frame < 60; ++frame) {
      saved.SetInt("yen", 300);
      saved.Tick(1.0 / 60);
    }
  };
  playASecond();
  EXPECT_EQ(OnDisk("yen"), 300);
  // With the file gone, any further write would bring it back and show itself.
  std::filesystem::remove(dir / "saves.db");
  playASecond();
  EXPECT_FALSE(std::filesystem::exists(dir / "saves.db"));
}

TEST_F(SavedValuesTest, SetsEachDamagedFileAsideAndStartsAfresh) {
  // The second round finds the first name taken, so the earlier damaged file is kept.
  for (const char* aside : {"saves.db.damaged", "saves.db.damaged-2"}) {
    std::ofstream{dir / "saves.db"} << std::string(5000, 'x');
    {
      Engine engine{{dir.Path()}};
      EXPECT_TRUE(engine.Use<SavedValues>().All().empty());
      engine.Use<SavedValues>().SetInt("yen", 1);
    }
    EXPECT_EQ(std::filesystem::file_size(dir / aside), 5000u);
    EXPECT_EQ(OnDisk("yen"), 1);
  }
}

TEST_F(SavedValuesTest, AFullDiskLeavesTheOldDataWholeAndTheWriteIsRetried) {
  Engine engine{{dir.Path()}};
  auto& saved = engine.Use<SavedValues>();
  saved.SetInt("yen", 1);
  saved.Flush();

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{1000, roomy.rlim_max};
  // Comes before the limit, because a write past it would otherwise end the process by signal
  // instead of failing.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  saved.SetInt("yen", 2);
  saved.Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_EQ(OnDisk("yen"), 1);

  // No value is set again: the failed change must still be waiting.
  saved.Tick(1);
  EXPECT_EQ(OnDisk("yen"), 2);
}

}  // namespace
