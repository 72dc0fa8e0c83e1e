// A careless player in every scene with every device. A short round by default; a long one with
//   VANTREL_MONKEY_SECONDS=600 VANTREL_MONKEY_SEED=5 VANTREL_MONKEY_ROUNDS=3 vantrel-tests
//   --gtest_filter='Monkey*'
// which plays that many seeds from that one on, for that many game seconds each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>

#include "Monkey.h"
#include "app/App.h"
#include "engine/core/SceneLoader.h"
#include "game/Tags.h"
#include "support/Hands.h"
#include "support/Scenes.h"
#include "support/TempDir.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;

// Game seconds in each scene with each device, unless asked for more.
constexpr double kShortRoundSeconds = 45;

using support::kScenes;

double FromEnvironment(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtod(value, nullptr) : fallback;
}

TEST(MonkeyScenes, TheRoundCoversEverySceneThatTheGameHas) {
  app::App game{{.scene = ""}};
  std::vector<std::string> listed(std::begin(kScenes), std::end(kScenes));
  std::ranges::sort(listed);
  EXPECT_EQ(game.GetEngine().Use<SceneLoader>().Names(), listed);
}

class Monkey : public testing::TestWithParam<std::tuple<const char*, Hands>> {};

TEST_P(Monkey, FindsNoFault) {
  const auto [scene, hands] = GetParam();
  const double seconds = FromEnvironment("VANTREL_MONKEY_SECONDS", kShortRoundSeconds);
  const auto firstSeed = static_cast<std::uint64_t>(FromEnvironment("VANTREL_MONKEY_SEED", 1));
  const auto rounds = static_cast<std::uint64_t>(FromEnvironment("VANTREL_MONKEY_ROUNDS", 1));
  for (std::uint64_t seed = firstSeed; seed < firstSeed + rounds; ++seed) {
    support::TempDir saves;
    const MonkeyReport report = PlayMonkey({seed, hands, scene, {}, seconds}, saves.Path());
    EXPECT_THAT(report.faults, IsEmpty())
        << "seed " << seed << " with " << support::NameOf(hands) << " in " << scene;
    ASSERT_FALSE(report.scenes.empty());
    EXPECT_EQ(report.scenes.front(), scene);
    std::string path;
    for (const std::string& name : report.scenes) path += " > " + name;
    RecordProperty("seed" + std::to_string(seed), path + " restarts " + std::to_string(report.restarts));
  }
}

std::string NameOfCase(const testing::TestParamInfo<Monkey::ParamType>& info) {
  std::string name = std::get<0>(info.param);
  std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
  return name + "_" + support::TestNameOf({std::get<1>(info.param), info.index});
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey,
                         testing::Combine(testing::ValuesIn(kScenes), testing::ValuesIn(support::kAllHands)),
                         NameOfCase);

// The faults that the careless player looks for, each shown by a player who has no controller, and so can
// never move, standing where she should not. Each is told once, however long it lasts.
struct FaultCase {
  const char* what;
  Vec3 at;
  double seconds;
  const char* fault;
};

class MonkeyFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(MonkeyFaults, AreFound) {
  const FaultCase& fault = GetParam();
  const auto build = [fault](Scene& scene) -> SceneBuild {
    Object& player = scene.Create("Roviz", fault.at);
    player.SetTag(game::tag::kPlayer);
    co_return;
  };
  support::TempDir saves;
  const MonkeyReport report =
      PlayMonkey({3, Hands::kKeyboardAndMouse, "", build, fault.seconds}, saves.Path());
  ASSERT_EQ(report.faults.size(), 1u) << testing::PrintToString(report.faults);
  EXPECT_THAT(report.faults.front(), HasSubstr(fault.fault));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    OnTheSpot, MonkeyFaults,
    testing::Values(FaultCase{"Frozen", {0, 0, 0}, 200, "no way on for 18"},
                    FaultCase{"Fallen", {0, -30, 0}, 3, "the player has fallen out of the world"},
                    FaultCase{"Astray", {3000, 0, 0}, 3, "the player is far outside the world"},
                    FaultCase{"NaN", {kNaN, 0, 0}, 3, ".player.position[0] is not a number"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace playtest
