// The hint line and the arrows over her head, played in the school: the rival's next step in the player's
// language, the arrow toward it, and the arrows to the sea and to the taps while there is a mess to see to.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/DavScript.h"
#include "game/frame/ChapterHelpText.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/frame/PlayerDesk.h"
#include "game/murder/BloodManager.h"
#include "playtest/Driver.h"
#include "support/Bodies.h"
#include "support/Phone.h"

namespace {

using namespace engine;
using game::MainMenu;

// Out on the open yard, away from anyone's desk.
constexpr Vec3 kOnTheYard{18, 0, 6};

struct Hinted {
  explicit Hinted(int chapter, std::string locale = "en", bool hints = true)
      : driver({.scene = "School", .chapter = chapter, .locale = std::move(locale)}) {
    MainMenu::HintsEnable = hints;
    driver.Wait(0.1);
  }
  ~Hinted() {
    MainMenu::Chapter = 0;
    MainMenu::HintsEnable = false;
  }

  bool Says(const std::string& text) { return driver.Shows(text); }
  Object& Arrow(const std::string& name) { return driver.Find(name); }
  // Whether the arrow is shown and points at the object, from over her head.
  bool PointsAt(const std::string& arrow, const Vec3& at) {
    const Object& shown = Arrow(arrow);
    if (!shown.IsActive()) return false;
    const Vec3 forward = shown.Rotation() * Vec3{0, 0, 1};
    return glm::dot(forward, Normalized(at - shown.Position())) > 0.99f;
  }

  playtest::Driver driver;
};

// Where an object comes in the order the interface is drawn, later on top; -1 if it is not below `root`.
int DrawnAt(const Object& root, const Object& wanted) {
  int index = 0;
  std::function<bool(const Object&)> walk = [&](const Object& object) {
    if (&object == &wanted) return true;
    ++index;
    for (const Object* child : object.Children()) {
      if (walk(*child)) return true;
    }
    return false;
  };
  return walk(root) ? index : -1;
}

// Off the train, the very first moment in the school already gives the chapter's own hint, never the
// school's general one.
TEST(Hints, TheFirstMomentInTheSchoolGivesTheChaptersHint) {
  struct Case {
    int chapter;
    const char* hint;
  };
  const Case cases[] = {
      {MainMenu::kDavChapter, "Sit through the morning class. At lunch, Dav trains in the gym."},
      {MainMenu::kArisuChapter, "Sit through the morning class. At lunch, Arisu reads in the library."},
  };
  for (const Case& check : cases) {
    playtest::Driver driver({.scene = "DEMO JAPAN", .chapter = check.chapter});
    driver.GoTo("Train");
    ASSERT_TRUE(driver.WaitForScene("School", 20));
    driver.Frame();
    EXPECT_TRUE(driver.Shows(check.hint)) << check.chapter;
    EXPECT_FALSE(driver.Shows("Keep out of sight")) << check.chapter;
    MainMenu::Chapter = 0;
  }
}

TEST(Hints, TheLineAndTheArrowFollowDavsLunchAndLeaveOffAfterSchool) {
  Hinted hinted(MainMenu::kDavChapter);
  auto& driver = hinted.driver;
  EXPECT_TRUE(hinted.Says("Sit through the morning class. At lunch, Dav trains in the gym."));
  EXPECT_TRUE(hinted.PointsAt("Objective Arrow", driver.Find("Desk").Position()));

  driver.GoTo("Desk");
  driver.Hold("Interact", 0.2);
  ASSERT_TRUE(driver.WaitUntil([] { return game::DavScript::currentPhase == 1; }, 10));
  driver.Wait(0.1);
  EXPECT_TRUE(hinted.Says("Dav is on her way to the gym. Go there too."));
  EXPECT_TRUE(hinted.PointsAt("Objective Arrow", driver.Find("Gym Point 0").Position()));

  // With Dav gone from the scene, the last step has nothing to point at.
  game::DavScript::currentPhase = 5;
  driver.Find("Dav").SetActive(false);
  driver.Wait(0.1);
  EXPECT_TRUE(hinted.Says("Stand in Dav's way while she runs her laps."));
  EXPECT_FALSE(hinted.Arrow("Objective Arrow").IsActive());

  game::DavScript::currentPhase = 2;
  // She stood up from the morning class to an ad, which holds the school still until it is closed.
  driver.CloseAd();
  driver.Wait(3);
  driver.GoTo("Desk");
  driver.Hold("Interact", 0.2);
  ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::CurrentTime == game::phase::kAfterSchool; }, 3));
  driver.Wait(0.1);
  EXPECT_TRUE(hinted.Says("Keep out of sight, and keep Senpai for yourself."));
  EXPECT_FALSE(hinted.Arrow("Objective Arrow").IsActive());
}

TEST(Hints, ABodyTurnsTheArrowOutToSeaAndBloodTurnsItToTheTaps) {
  Hinted hinted(MainMenu::kArisuChapter);
  auto& driver = hinted.driver;
  const Object& body = support::KillAt(driver, "Kenta", kOnTheYard);
  ASSERT_GT(game::BloodManager::_blood, 0);
  EXPECT_FALSE(hinted.Arrow("Objective Arrow").IsActive());
  EXPECT_TRUE(hinted.PointsAt("Sea Arrow", driver.Find("Taps").Position()));

  support::StandByBody(driver, body);
  support::Lift(driver);
  driver.Wait(0.1);
  const Vec3 her = driver.Player().Position();
  const Vec3 sea = driver.Find("Out To Sea").Position();
  EXPECT_NEAR(sea.z, her.z, 0.01f) << "the sea point keeps level with her";
  EXPECT_TRUE(hinted.PointsAt("Sea Arrow", sea));
  EXPECT_FALSE(hinted.Arrow("Objective Arrow").IsActive());
}

// The line speaks three languages and English to every other; switched off, the hints keep the line but
// show no arrow.
TEST(Hints, TheLineIsInThePlayersLanguageAndTheArrowOnlyWhenHintsAreOn) {
  const struct {
    const char* locale;
    bool hints;
    const char* line;
  } cases[] = {
      {"pt-BR", true, "Assista à aula da manhã. No almoço, a Arisu lê na biblioteca."},
      {"es", false, "Asiste a la clase de la mañana. En el almuerzo, Arisu lee en la biblioteca."},
      {"fr", true, "Sit through the morning class. At lunch, Arisu reads in the library."},
      {"de", true, "Sit through the morning class. At lunch, Arisu reads in the library."},
      {"it", false, "Sit through the morning class. At lunch, Arisu reads in the library."},
  };
  for (const auto& each : cases) {
    Hinted hinted(MainMenu::kArisuChapter, each.locale, each.hints);
    EXPECT_TRUE(hinted.Says(each.line)) << each.locale;
    EXPECT_EQ(hinted.Arrow("Objective Arrow").IsActive(), each.hints) << each.locale;
    EXPECT_FALSE(hinted.driver.Find("Broom").IsActive()) << "Dav's broom has no part in Arisu's day";
  }
}

// The line belongs to her interface: a class's black screen covers it as it covers the clock, and the
// phone's camera, which clears the interface away, takes the line with it.
TEST(Hints, TheLineGoesUnderAClassAndOutOfThePhonesCamera) {
  Hinted hinted(MainMenu::kDavChapter);
  auto& driver = hinted.driver;
  ASSERT_TRUE(hinted.Says("Sit through the morning class. At lunch, Dav trains in the gym."));
  const Object& canvas = driver.The<Canvas>().Owner();
  const Object& hint = driver.The<game::ChapterHelpText>().Owner();

  driver.GoTo("Desk");
  driver.Hold("Interact", 0.2);
  const Object& black = *driver.Find("Desk").Require<game::PlayerDesk>()._blackScreen;
  ASSERT_TRUE(black.IsActive());
  EXPECT_LT(DrawnAt(canvas, hint), DrawnAt(canvas, black)) << "the hint shows through the class";
  driver.CloseAd();
  driver.Wait(3);

  const std::string lunch = hint.Require<Label>().Text();
  ASSERT_TRUE(hinted.Says(lunch));
  support::Pause(driver);
  driver.Click("Camera");
  driver.Wait(1);
  ASSERT_TRUE(driver.Find("Shutter").IsActive());
  EXPECT_FALSE(hinted.Says(lunch)) << "the hint hangs over the camera's view";
}

}  // namespace
