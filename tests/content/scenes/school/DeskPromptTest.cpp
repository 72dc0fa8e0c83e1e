// Her desk tells a new player what it is for: standing at it, a prompt shows the button to hold and the class
// that it starts, in her language; while she could not sit down, it says nothing.
#include <gtest/gtest.h>

#include "content/campus/Spots.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "game/frame/CheckPromptButton.h"
#include "game/frame/DayCycle.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using playtest::Driver;

// The button that the shown prompt with that label pictures, or empty if no such prompt shows.
std::string ButtonOfPrompt(Driver& driver, const std::string& label) {
  if (!driver.Shows(label)) return {};
  for (const auto& object : driver.GetScene().Objects()) {
    const auto* text = object->Get<Label>();
    if (!text || text->Text() != label || !object->Parent()) continue;
    if (const auto* button = object->Parent()->GetInChildren<game::CheckPromptButton>())
      return button->_inputButtonName;
  }
  return {};
}

TEST(DeskPrompt, NamesTheButtonAndTheClassWhileSheCanSitDown) {
  for (const char* locale : {"en", "de", "it"}) {
    SCOPED_TRACE(locale);
    Driver driver({.scene = "School", .locale = locale});
    const std::string label = driver.GetEngine().Use<Localization>().Get("Interface", "AttendClass");
    if (std::string_view{locale} != "en") {
      EXPECT_NE(label, "Sit through class") << "told in English";
    }
    driver.Wait(0.2);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "") << "from across the room";

    driver.GoTo("Desk");
    driver.Wait(0.2);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "Interact");

    driver.Tap("Crouch");
    driver.Wait(0.3);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "") << "crouched";
    driver.Tap("Crouch");
    driver.Wait(0.3);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "Interact") << "standing again";

    // Through a class, and the moments after it in which the desk won't take her again.
    driver.Hold("Interact", 0.1);
    ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::Is(game::phase::kLunchTime); }, 5));
    EXPECT_EQ(ButtonOfPrompt(driver, label), "") << "in class";
    driver.CloseAd();
    driver.Wait(0.5);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "") << "just up from class";
    driver.Wait(3.5);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "Interact") << "at lunch";

    driver.Hold("Interact", 0.1);
    ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::Is(game::phase::kAfterSchool); }, 5));
    driver.CloseAd();
    driver.Wait(4);
    driver.Place("Player", content::spots::kPlayerDeskStand);
    driver.Wait(0.3);
    EXPECT_EQ(ButtonOfPrompt(driver, label), "") << "after school";
  }
}

}  // namespace
