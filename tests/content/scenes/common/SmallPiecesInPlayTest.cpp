// The small pieces that the scenes put where the player meets them, played: a heart over a calming spot as
// she comes near, the names over the models that she is making, her morning clock, the opening splash that
// takes itself away, blossom that keeps to her in town, the finale's cameras that keep on the couple, far
// footprints left undrawn, the desktop's phone camera, and the tester's switch for every outfit.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/campus/Spots.h"
#include "engine/camera/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderable.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/chapters/KTAFinal.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/frame/MainMenu.h"
#include "game/murder/BloodFootprint.h"
#include "game/player/PcSmartphoneCamera.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using playtest::Driver;

constexpr double kSettle = 0.3;

int IconsShown(Driver& driver) {
  const auto& widgets = driver.The<Canvas>().Container().Children();
  return static_cast<int>(std::ranges::count_if(
      widgets, [](const Object* widget) { return widget->Name() == "Icon" && widget->IsActive(); }));
}

// A heart shows over a calming spot once she is within a few steps of it, and goes as she walks away.
TEST(CalmingSpot, AHeartShowsOverItAsSheComesNear) {
  Driver driver({.scene = "School"});
  driver.Wait(kSettle);
  const Vec3 calm = content::spots::kCalmingSpots[0].centre;
  const Vec3 floor{calm.x, 0, calm.z};
  driver.Place("Player", floor + Vec3{0, 0, -6}, 0);
  driver.Wait(kSettle);
  EXPECT_EQ(IconsShown(driver), 0) << "the heart shows from afar";
  driver.GoTo(floor + Vec3{0, 0, -2}, 0.3f);
  driver.Wait(kSettle);
  EXPECT_EQ(IconsShown(driver), 1) << "no heart as she comes near";
  driver.GoTo(floor + Vec3{0, 0, -7}, 0.3f);
  driver.Wait(kSettle);
  EXPECT_EQ(IconsShown(driver), 0) << "the heart stays as she walks away";
}

// The name over the rival's head is the name as typed so far, and it floats over her head.
TEST(NameTags, TheRivalsNameFloatsOverHerHeadAsItIsTyped) {
  Driver driver({.scene = "CREATE YOUR RIVAL", .chapter = game::MainMenu::kCustomMode});
  driver.Wait(kSettle);
  const Label& tag = driver.Find("RivalNameTag").Require<Label>();
  EXPECT_EQ(tag.Text(), "Custom-chan");
  driver.Click("RivalTab");
  driver.Click("RivalName");
  driver.Type("Mio");
  driver.Wait(kSettle);
  EXPECT_EQ(tag.Text(), "Mio");

  const Camera& camera = *Camera::Main(driver.GetScene());
  const Vec3 head = camera.WorldToScreen(driver.Find("Custom-chan").Position() + Vec3{0, 1.5f, 0});
  const Vec2 shown = *tag.Owner().Require<Rect>().screenPoint;
  EXPECT_NEAR(shown.x, head.x, 20) << "the name is not over her";
  EXPECT_GT(shown.y, head.y) << "the name is below her head";
  EXPECT_LT(shown.y, head.y + 120) << "the name floats far above her";
}

// At home the clock starts at seven and creeps on a minute every quarter of a minute.
TEST(MorningClock, StartsAtSevenAndCountsOn) {
  Driver driver({.scene = "Apartment"});
  driver.Wait(kSettle);
  EXPECT_TRUE(driver.Shows("7:00 AM"));
  driver.Wait(15);
  EXPECT_TRUE(driver.Shows("7:01 AM"));
}

// The black over the opening clears and then takes itself away, in town and at home.
TEST(OpeningSplash, ClearsAndTakesItselfAway) {
  for (const char* scene : {"DEMO JAPAN", "Apartment"}) {
    SCOPED_TRACE(scene);
    Driver driver({.scene = scene});
    driver.Frame();
    Object& splash = driver.Find("FadeFromBlack");
    EXPECT_TRUE(splash.IsActive());
    EXPECT_NEAR(splash.Require<Rect>().opacity, 1, 0.01f) << "the scene shows before its opening";
    driver.Wait(0.6);
    EXPECT_TRUE(splash.IsActive());
    EXPECT_LT(splash.Require<Rect>().opacity, 0.8f) << "it does not clear";
    driver.Wait(0.5);
    EXPECT_FALSE(splash.IsActive()) << "it stays over the scene";
  }
}

// Blossom falls about her wherever she walks in town.
TEST(TownBlossom, KeepsToHerAsSheWalks) {
  Driver driver({.scene = "DEMO JAPAN"});
  driver.Wait(kSettle);
  const Object& cloud = driver.Find("PetalsAroundHer");
  const Vec3 start = driver.Player().Position();
  driver.Key("W", true);
  driver.Wait(3);
  driver.Key("W", false);
  driver.Frame();
  ASSERT_GT(Distance(driver.Player().Position(), start), 2) << "she did not walk";
  EXPECT_LT(Distance(cloud.Position(), driver.Player().Position()), 0.01f) << "the blossom stays behind";
}

// As the far shot moves off, the two of them stay in the middle of its picture.
TEST(FinaleShots, KeepTheCoupleInTheMiddleAsTheyMove) {
  Driver driver({.scene = "KillThemAllFinal"});
  driver.Frame();
  const auto& finale = driver.The<game::KTAFinal>();
  Object& far = driver.Find("FarShot");
  const Vec3 subject = driver.Find("FarShotSubject").Position();
  far.SetActive(true);
  driver.Wait(14);
  const Vec3 towards = Normalized(subject - far.Position());
  EXPECT_GT(glm::dot(far.Forward(), towards), 0.9999f) << "the couple drifts out of the middle";
  EXPECT_TRUE(finale.CameraFinal);
}

// Prints far off are not drawn; those nearby are.
TEST(FarFootprints, AreNotDrawn) {
  Driver driver({.scene = "School"});
  driver.Wait(kSettle);
  // As from a pool that she stepped in.
  driver.Player().Require<game::BloodFootprint>().EnableFootprints();
  driver.Key("W", true);
  driver.Wait(2);
  driver.Key("W", false);
  driver.Frame();
  const LodGroup* group = nullptr;
  for (const LodGroup* each : driver.GetScene().FindAll<LodGroup>()) {
    const Object* parent = each->Owner().Parent();
    if (parent && parent->Name() == "Footprint") group = each;
  }
  ASSERT_NE(group, nullptr) << "she left no prints, or they are all drawn from any distance";
  const Renderable& print = *group->Owner().Get<Renderable>();
  const Vec3 at = print.Owner().Position();
  constexpr float kUnitHeight = 1.4f;
  EXPECT_TRUE(group->Shows(print, at + Vec3{0, 1.5f, 3}, kUnitHeight));
  EXPECT_FALSE(group->Shows(print, at + Vec3{0, 1.5f, 30}, kUnitHeight));
}

// The desktop's phone camera is marked as the desktop's; a phone's is not.
TEST(PhoneCamera, IsMarkedAsTheDesktopsOnlyThere) {
  for (const auto hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kTouch}) {
    Driver driver({.scene = "School", .hands = hands});
    driver.Frame();
    const bool marked = driver.GetScene().Find<game::PcSmartphoneCamera>() != nullptr;
    EXPECT_EQ(marked, hands != playtest::Hands::kTouch);
  }
}

// Where the game runs for testing, the settings grant every locker outfit at once, and take them back.
TEST(EveryOutfit, TheTestersSwitchGrantsAndWithdrawsThemAll) {
  const bool* flags[] = {&game::ObjectiveClothes::TreeKillAchievement,
                         &game::ObjectiveClothes::DragBodyAchievement,
                         &game::ObjectiveClothes::WalkAroundSchool, &game::ObjectiveClothes::ThrowBodyInSea,
                         &game::ObjectiveClothes::KillAllStudents};
  {
    Driver player({.scene = "School"});
    player.Tap("Escape");
    player.Wait(0.8);
    player.Click("Settings");
    EXPECT_FALSE(player.Shows("Every locker outfit")) << "a player is offered every outfit for nothing";
  }
  Driver driver({.scene = "School", .authoring = true});
  driver.Tap("Escape");
  driver.Wait(0.8);
  driver.Click("Settings");
  driver.Click("EveryOutfit");
  driver.Frame();
  for (const bool* flag : flags) EXPECT_TRUE(*flag);
  EXPECT_EQ(driver.Use<SavedValues>().GetInt("TreeKill"), 1);
  driver.Click("EveryOutfit");
  driver.Frame();
  for (const bool* flag : flags) EXPECT_FALSE(*flag);
  EXPECT_EQ(driver.Use<SavedValues>().GetInt("KillAllStudents"), 0);
}

}  // namespace
