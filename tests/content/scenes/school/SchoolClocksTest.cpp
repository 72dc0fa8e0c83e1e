// The school's clocks through a day at her desk: the one on screen counts from eight, a minute every two
// seconds, and from the bell of each phase that a class begins; the wall clocks read eight in the morning,
// noon at lunch and four after school, as seen from the room; and the gateway's barrier stands only once
// school is over.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <regex>

#include "content/campus/Spots.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/frame/DayCycle.h"
#include "game/frame/TimeNow.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using game::DayCycle;

// To look on either side of a minute, past the frames of the load.
constexpr double kMoment = 0.1;
constexpr float kHourDegrees = 30;
// The school's four wall clocks: the classroom, the hall, the corridor and the gym.
constexpr std::size_t kWallClocks = 4;

// The hour that a hand points at, 0 to 12, as someone reads it who looks along `toDial`.
float HourShown(const Object& hand, const Vec3& toDial) {
  const Vec3 tip = hand.Up();
  const Vec3 readersRight{toDial.z, 0, -toDial.x};
  const float degrees = glm::degrees(std::atan2(glm::dot(tip, readersRight), glm::dot(tip, kUp)));
  return std::fmod(degrees / kHourDegrees + 12, 12.0f);
}

// Sits through a class, and waits out the desk's rest after she stands up.
void SitThroughAClass(playtest::Driver& driver, std::string_view next) {
  driver.Place("Player", content::spots::kPlayerDeskStand);
  driver.Hold("Interact", 0.1);
  ASSERT_TRUE(driver.WaitUntil([&] { return DayCycle::Is(next); }, 5)) << next;
  // An ad comes up as she stands.
  driver.CloseAd();
  driver.Wait(3.5);
}

TEST(SchoolClocks, TheScreenCountsTheMinutesAndTheWallsShowThePhaseOfTheDay) {
  playtest::Driver driver{{.scene = "School"}};
  // Each hand with the way its dial is read, which is the way it faces in the morning: it only ever turns
  // on its dial.
  std::vector<std::pair<Object*, Vec3>> hands;
  for (const auto& object : driver.GetScene().Objects()) {
    if (object->Name() == "HourHand") hands.emplace_back(object.get(), object->Forward());
  }
  ASSERT_EQ(hands.size(), kWallClocks);
  Object* barrier = driver.GetScene().FindNamed("AfterSchoolBarriers");
  ASSERT_TRUE(barrier);
  const auto gatewayShut = [&] { return barrier->Require<BoxCollider>().IsEnabled(); };
  const auto expectHour = [&](float hour, std::string_view phase) {
    for (const auto& [hand, toDial] : hands) {
      const std::string where =
          fmt::format("{}, the clock at {:.1f}, {:.1f}", phase, hand->Position().x, hand->Position().z);
      EXPECT_LT(Distance(hand->Forward(), toDial), 1e-3f) << where << " turns off its dial";
      EXPECT_NEAR(std::fmod(HourShown(*hand, toDial) - hour + 18, 12.0f) - 6, 0, 0.01f) << where;
    }
  };

  EXPECT_TRUE(driver.Shows("8:00AM"));
  driver.Wait(2 - kMoment);
  EXPECT_TRUE(driver.Shows("8:00AM"));
  driver.Wait(2 * kMoment);
  EXPECT_TRUE(driver.Shows("8:01AM"));
  driver.Wait(2);
  EXPECT_TRUE(driver.Shows("8:02AM"));
  expectHour(8, game::phase::kBeforeClass);
  EXPECT_FALSE(gatewayShut());

  // The screen agrees with the walls, a few minutes past the bell, and goes on counting.
  const std::string& screen = driver.The<game::TimeNow>().textTime->Text();
  const auto expectScreen = [&](const char* pastTheBell) {
    EXPECT_TRUE(std::regex_match(screen, std::regex{pastTheBell})) << screen;
    EXPECT_TRUE(driver.Shows(screen));
    const std::string before = screen;
    driver.Wait(2 + kMoment);
    EXPECT_NE(screen, before) << "the clock stands still at " << before;
  };

  SitThroughAClass(driver, game::phase::kLunchTime);
  expectHour(12, game::phase::kLunchTime);
  expectScreen("12:0[1-5]PM");
  EXPECT_FALSE(gatewayShut());

  SitThroughAClass(driver, game::phase::kAfterSchool);
  expectHour(4, game::phase::kAfterSchool);
  expectScreen("16:0[1-5]PM");
  EXPECT_TRUE(gatewayShut());
}

}  // namespace

// The phase under the clock is in her language, however the rules name it.
TEST(SchoolClocks, ThePhaseIsNamedInThePlayersLanguage) {
  struct Case {
    const char* locale;
    const char* morning;
    const char* lunch;
  };
  for (const Case& test :
       {Case{"en", "Before Class", "Lunch Time"}, Case{"de", "Vor dem Unterricht", "Mittagspause"},
        Case{"it", "Prima delle lezioni", "Pausa pranzo"}}) {
    playtest::Driver driver{{.scene = "School", .locale = test.locale}};
    driver.Wait(kMoment);
    EXPECT_TRUE(driver.Shows(test.morning)) << test.locale;
    SitThroughAClass(driver, game::phase::kLunchTime);
    EXPECT_TRUE(driver.Shows(test.lunch)) << test.locale;
    EXPECT_FALSE(driver.Shows(test.morning)) << test.locale;
  }
}
