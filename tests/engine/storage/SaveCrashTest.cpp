// A game that is killed in the middle of saving, or that saves every frame, loses no more than its last
// second and never its earlier progress.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SavedValues.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

// Each save holds a counter twice and a long text, so that it spans several pages of the file and a
// half-written one would show.
constexpr int kTextLength = 6000;
constexpr int kKills = 12;

std::string TextFor(int count) {
  return std::string(kTextLength + count % 97, static_cast<char>('a' + count % 26));
}

// Saves count after count, telling the parent each one that has been written, until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int told) {
  Engine engine{{folder}};
  auto& saved = engine.Use<SavedValues>();
  for (int count = saved.GetInt("first") + 1;; ++count) {
    saved.SetInt("first", count);
    saved.SetString("text", TextFor(count));
    saved.SetInt("second", count);
    saved.Flush();
    if (write(told, &count, sizeof count) != sizeof count) _exit(1);
  }
}

TEST(SaveCrash, AGameKilledWhileSavingKeepsTheLastSaveOrTheOneAfterIt) {
  support::TempDir dir;
  std::mt19937 random{7};
  std::uniform_int_distribution<int> milliseconds{1, 60};
  int lastTold = 0;
  for (int round = 0; round < kKills; ++round) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe[0]);
      SaveUntilKilled(dir.Path(), pipe[1]);
    }
    close(pipe[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";
    for (int told = 0; read(pipe[0], &told, sizeof told) == sizeof told;) lastTold = told;
    close(pipe[0]);

    // What a game started now finds: the save it last finished, or the one it was writing when it died,
    // whole in either case.
    Engine next{{dir.Path()}};
    const auto& saved = next.Use<SavedValues>();
    const int found = saved.GetInt("first");
    EXPECT_TRUE(found == lastTold || found == lastTold + 1) << "told " << lastTold << ", found " << found;
    EXPECT_EQ(saved.GetInt("second"), found);
    EXPECT_EQ(saved.GetString("text"), found > 0 ? TextFor(found) : "");
    lastTold = found;
  }
  EXPECT_GT(lastTold, kKills) << "the children hardly saved at all";
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
}

TEST(SaveCrash, AValueThatChangesEveryFrameIsNeverMoreThanASecondBehindOnDisk) {
  support::TempDir dir;
  Engine engine{{dir.Path()}};
  auto& saved = engine.Use<SavedValues>();
  const auto onDisk = [&] { return Engine{{dir.Path()}}.Use<SavedValues>().GetInt("frame", -1); };
  constexpr int kFramesASecond = 60;
  // Smooth frames, then a long one such as a scene coming in, then smooth again.
  std::vector<double> frames(2 * kFramesASecond, 1.0 / kFramesASecond);
  frames.push_back(1.5);
  frames.insert(frames.end(), kFramesASecond, 1.0 / kFramesASecond);
  double now = 0;
  std::vector<std::pair<double, int>> history;
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    saved.SetInt("frame", static_cast<int>(frame));
    history.emplace_back(now, static_cast<int>(frame));
    saved.Tick(frames[frame]);
    now += frames[frame];
    // Every value set more than a second ago has reached the disk.
    int due = -1;
    for (const auto& [at, value] : history) {
      if (at <= now - 1) due = value;
    }
    ASSERT_GE(onDisk(), due) << "at " << now << " s";
  }
}

// The disk fills while she walks through the school: the game plays on, what was saved before stays whole,
// and what she did meanwhile is saved once there is room again.
TEST(SaveCrash, AFullDiskLeavesTheGamePlayingAndTheEarlierSavesWhole) {
  support::TempDir dir;
  playtest::Driver game{{.dataDir = dir.Path(), .scene = "School"}};
  auto& saved = game.GetEngine().Use<SavedValues>();
  saved.SetInt("YenMoney", 300);
  game.Wait(1);
  // Read straight from the file: a second engine beside the game's would not be a second run of the app.
  const auto onDisk = [&] { return SaveFile(dir / "saves.db").Load(); };
  const SavedValues::Map before = onDisk();
  ASSERT_EQ(before.at("YenMoney"), SavedValues::Value{300});

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit full{static_cast<rlim_t>(std::filesystem::file_size(dir / "saves.db")), roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  saved.SetInt("YenMoney", 250);
  saved.SetString("Padding", std::string(20000, 'x'));
  const engine::Vec3 from = game.Player().Position();
  game.Key("W", true);
  game.Wait(2);
  game.Key("W", false);
  const SavedValues::Map whileFull = onDisk();
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, previous);

  EXPECT_GT(Distance(game.Player().Position(), from), 1.f) << "the game stopped when the disk filled";
  EXPECT_EQ(whileFull, before);
  game.Wait(1);
  EXPECT_EQ(onDisk().at("YenMoney"), SavedValues::Value{250});
}

}  // namespace
