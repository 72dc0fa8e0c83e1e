// What the game reads from disk as it runs: the sources beside it (shaders, art, texts, scores) and what the
// build baked from them (the music). A player downloads all of it, so it is kept small.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Budget.h"
#include "engine/core/Assets.h"

namespace {

constexpr double kFilesBudgetMib = 30;
constexpr double kBytesPerMib = 1024.0 * 1024.0;

double FolderMib(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator{
           folder, std::filesystem::directory_options::follow_directory_symlink}) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / kBytesPerMib;
}

void GameFiles(benchmark::State& state) {
  double mib = 0;
  for (auto _ : state) mib = FolderMib(engine::AssetPath("")) + FolderMib(engine::BakedPath(""));
  bench::Report(state, "game_files", mib, kFilesBudgetMib, "MiB");
}
BENCHMARK(GameFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
