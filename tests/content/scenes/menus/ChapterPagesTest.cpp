// The story's chapter pages, browsed by each hand: the rival of each chapter stands whole in the picture and
// clear of the card, Roviz and the others are either wholly in the picture or out of it, the card names the
// chapter by its number, and the arrows stop where browsing does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/ui/Inspection.h"
#include "playtest/Driver.h"
#include "support/Hands.h"
#include "support/OnScreen.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;
using support::Span;
using support::SpanOf;

// Long enough for the camera to glide to a chapter's station.
constexpr double kGlide = 1.5;
// Of the screen's width and height.
constexpr float kEdgeMargin = 0.02f;

const char* const kRivals[] = {"Sakura", "Dav", "Arisu"};

std::vector<std::string> Shown(Driver& driver) {
  std::vector<std::string> names;
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) names.push_back(control.name);
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::count(names, name) > 0;
}

class ChapterPages : public testing::TestWithParam<support::ScreenCase> {};

TEST_P(ChapterPages, ShowEachRivalWholeBesideTheCardAndStopAtTheEnds) {
  Driver driver(support::On(GetParam(), "MainMenu"));
  driver.Wait(1);
  driver.Click("Play");
  driver.Click("Story");
  for (int chapter = 0; chapter < 3; ++chapter) {
    if (chapter > 0) driver.Click("NextChapter");
    driver.Wait(kGlide);
    const std::string rival = kRivals[chapter];
    SCOPED_TRACE(rival);
    const Camera& camera = *Camera::Drawing(driver.GetScene());
    const float card = SpanOf(driver, driver.Find("Chapter")).most.x;

    const Span her = SpanOf(camera, driver.Find(rival));
    EXPECT_TRUE(her.Within({card + kEdgeMargin, kEdgeMargin}, Vec2{1 - kEdgeMargin}))
        << her.least.x << "," << her.least.y << " to " << her.most.x << "," << her.most.y << " beside "
        << card;
    // Roviz and the other rivals are in the picture or out of it, never cut by its edge or the card's.
    for (const char* other : {"Roviz", "Sakura", "Dav", "Arisu"}) {
      if (other == rival) continue;
      const Span span = SpanOf(camera, driver.Find(other));
      EXPECT_TRUE(span.Outside() || span.Within({card, 0}, Vec2{1}))
          << other << " " << span.least.x << "," << span.least.y << " to " << span.most.x << ","
          << span.most.y;
    }

    EXPECT_TRUE(driver.Shows(std::to_string(chapter + 1) + " / 3"));
    const std::vector<std::string> arrows = Shown(driver);
    EXPECT_EQ(Has(arrows, "PreviousChapter"), chapter > 0);
    EXPECT_EQ(Has(arrows, "NextChapter"), chapter < 2);
  }
  EXPECT_TRUE(driver.Overflow().empty());
  driver.Click("PreviousChapter");
  driver.Wait(kGlide);
  EXPECT_TRUE(driver.Shows("2 / 3"));
  EXPECT_TRUE(Has(Shown(driver), "NextChapter"));
}

INSTANTIATE_TEST_SUITE_P(ByHandsAndSizes, ChapterPages, testing::ValuesIn(support::kTrialScreens));

}  // namespace
