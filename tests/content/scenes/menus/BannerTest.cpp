// The banner of the menu's front page stays on that page: whichever button leads away from it puts it away,
// so that it covers nothing on the screen that comes next.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Layout.h"
#include "playtest/Driver.h"

namespace {

using engine::Frame;
using engine::Layout;
using engine::UiNode;

// The box of the first thing drawn within an object of that name, itself within `within` (anywhere, if
// empty): a panel's own backdrop, drawn before what lies on it.
const UiNode* Drawn(const Layout& layout, const std::string& name, const std::string& within = "") {
  const auto below = [](const engine::Object* object, const std::string& ancestor) {
    for (; object; object = object->Parent()) {
      if (object->Name() == ancestor) return true;
    }
    return false;
  };
  for (const UiNode& node : layout.Nodes()) {
    if (below(node.object, name) && (within.empty() || below(node.object, within))) return &node;
  }
  return nullptr;
}

bool Overlap(const Frame& a, const Frame& b) {
  const engine::Vec2 apart = glm::abs(a.Centre() - b.Centre());
  const engine::Vec2 reach = a.HalfSpan() + b.HalfSpan();
  return apart.x < reach.x && apart.y < reach.y;
}

struct Way {
  const char* button;
  const char* scene;
};

TEST(FrontPageBanner, IsPutAwayByEachButtonThatLeavesThePage) {
  for (const Way way : {Way{"Language", "LanguageScreen"}, Way{"Support", "SupportScreen"},
                        Way{"Customise", "CharacterCustom"}}) {
    SCOPED_TRACE(way.button);
    playtest::Driver driver{{.scene = "MainMenu"}};
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == "Banner_Android"; }, 1));
    driver.Click(way.button);
    ASSERT_TRUE(driver.WaitForScene(way.scene));
    driver.Wait(0.5);
    EXPECT_EQ(driver.Ad(), "");
  }
}

// The endings gallery opens over the front page, where the banner may stay up: it keeps below the banner.
TEST(FrontPageBanner, LeavesTheEndingsGalleryUncovered) {
  playtest::Driver driver{{.scene = "MainMenu"}};
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == "Banner_Android"; }, 1));
  driver.Click("Endings");
  driver.Wait(0.5);
  const Layout layout{driver.GetScene()};
  const UiNode* gallery = Drawn(layout, "Card", "EndingsDialog");
  ASSERT_NE(gallery, nullptr);
  if (const UiNode* banner = Drawn(layout, "Banner")) {
    EXPECT_FALSE(Overlap(banner->frame, gallery->frame)) << "the banner hides the gallery's title";
  }
}

}  // namespace
