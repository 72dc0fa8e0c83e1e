// The story's chapter pages, browsed by each hand: the rival of each chapter stands whole in the picture and
// clear of the card, Roviz and the others are either wholly in the picture or out of it, the card names the
// chapter by its number, and the arrows stop where browsing does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Layout.h"
#include "playtest/Driver.h"
#include "support/Hands.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;

// Long enough for the camera to glide to a chapter's station.
constexpr double kGlide = 1.5;
// Metres beside a bone that a body, a sleeve or a skirt still fills.
constexpr float kBodyHalfWidth = 0.17f;
// From her feet to the top of her hair.
constexpr float kHairTop = 1.62f;
// Of the screen's width and height.
constexpr float kEdgeMargin = 0.02f;

const char* const kRivals[] = {"Sakura", "Dav", "Arisu"};

// Where a figure lies on the screen, as shares of its width and height from the bottom left.
struct Span {
  Vec2 least{1e9f};
  Vec2 most{-1e9f};

  bool Within(Vec2 low, Vec2 high) const {
    return glm::all(glm::greaterThanEqual(least, low)) && glm::all(glm::lessThanEqual(most, high));
  }
  bool Outside() const { return most.x < 0 || least.x > 1 || most.y < 0 || least.y > 1; }
};

Span SpanOf(const Camera& camera, const Object& figure) {
  std::vector<Vec3> points{figure.Position(), figure.Position() + Vec3{0, kHairTop, 0}};
  for (const char* bone : {"Head", "LeftHand", "RightHand", "LeftForeArm", "RightForeArm", "LeftFoot",
                           "RightFoot", "HairBack"}) {
    if (const Object* found = figure.FindBelow(bone)) points.push_back(found->Position());
  }
  const Vec3 aside = camera.Owner().Right() * kBodyHalfWidth;
  Span span;
  for (const Vec3& point : points) {
    for (const Vec3& side : {aside, -aside}) {
      const Vec2 at{camera.WorldToViewport(point + side)};
      span.least = glm::min(span.least, at);
      span.most = glm::max(span.most, at);
    }
  }
  return span;
}

// The card's right edge, as a share of the screen's width.
float CardEdge(Driver& driver) {
  const Layout layout{driver.GetScene()};
  const Object& card = driver.Find("Chapter");
  for (const UiNode& node : layout.Nodes()) {
    if (node.object != &card) continue;
    const float right = node.frame.ToScreen(node.frame.size).x;
    return right / static_cast<float>(driver.GetScene().Use<Screen>().Width());
  }
  ADD_FAILURE() << "the chapter card is not on the screen";
  return 0;
}

std::vector<std::string> Shown(Driver& driver) {
  std::vector<std::string> names;
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) names.push_back(control.name);
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::count(names, name) > 0;
}

struct PageCase {
  Hands hands;
  int width;
  int height;
  const char* locale;
};

class ChapterPages : public testing::TestWithParam<PageCase> {};

TEST_P(ChapterPages, ShowEachRivalWholeBesideTheCardAndStopAtTheEnds) {
  const PageCase& c = GetParam();
  Driver driver(
      {.scene = "MainMenu", .locale = c.locale, .width = c.width, .height = c.height, .hands = c.hands});
  driver.Wait(1);
  driver.Click("Play");
  driver.Click("Story");
  for (int chapter = 0; chapter < 3; ++chapter) {
    if (chapter > 0) driver.Click("NextChapter");
    driver.Wait(kGlide);
    const std::string rival = kRivals[chapter];
    SCOPED_TRACE(rival);
    const Camera& camera = *Camera::Drawing(driver.GetScene());
    const float card = CardEdge(driver);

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

INSTANTIATE_TEST_SUITE_P(ByHandsAndSizes, ChapterPages,
                         testing::Values(PageCase{Hands::kKeyboardAndMouse, 1280, 720, "en"},
                                         PageCase{Hands::kController, 960, 540, "de"},
                                         PageCase{Hands::kTouch, 2340, 1080, "de"}));

}  // namespace
