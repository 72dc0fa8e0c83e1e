#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "content/scenes/school/SchoolCorner.h"
#include "content/widgets/Prompts.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "game/Tags.h"
#include "game/frame/CheckPromptButton.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodManager.h"
#include "game/murder/Carry.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/CanvasLookAt.h"
#include "game/player/IconHead.h"
#include "game/player/ObjectInCameraView.h"
#include "game/player/PlayerFOV.h"
#include "game/player/Prompt.h"
#include "game/player/PromptLook.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"
#include "support/Lure.h"

namespace {

using namespace engine;
using support::Corner;

std::string LabelOf(const game::PinnedWidget& widget) { return widget.Get()->GetInChildren<Label>()->Text(); }
std::string ButtonOf(const game::PinnedWidget& widget) {
  return widget.Get()->GetInChildren<game::CheckPromptButton>()->_inputButtonName;
}
float OpacityOf(const game::PinnedWidget& widget) { return widget.Get()->Require<Rect>().opacity; }

class Prompts : public testing::Test {
 protected:
  ~Prompts() override {
    game::WeaponInventory::isArmed = false;
    game::ConfigGame::isCarry = false;
    game::ConfigGame::isCameraFPP = false;
  }

  Corner& Restart(const support::CornerOptions& options) {
    _corner.reset();
    return _corner.emplace(options);
  }
  game::PromptLook& Look(Object& object) { return object.Require<game::PromptLook>(); }

  std::optional<Corner> _corner;
};

TEST_F(Prompts, AStudentShowsThePromptNearTheMarkerFartherAndNothingOffScreen) {
  struct Case {
    Vec3 at;
    bool armed;
    const char* label;
    const char* button;
    bool marker;
  };
  const Case cases[] = {
      {{0, 0, 2.9f}, false, "Talk to Kenta", "Interact", false},
      {{0, 0, 2.9f}, true, "Kill Kenta", "Kill", false},
      {{0, 0, 4}, false, nullptr, nullptr, true},
      {{0, 0, 6.5f}, false, nullptr, nullptr, false},
      // To her side and past the edge of the picture, though within reach of a prompt.
      {{-2.7f, 0, -1}, false, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    Corner& corner = Restart({.spots = {c.at}});
    game::WeaponInventory::isArmed = c.armed;
    corner.stage.Wait(0.2);
    const Vec3 seen = Camera::Main(corner.stage.GetScene())->WorldToViewport(c.at);
    EXPECT_EQ(seen.x >= 0 && seen.x <= 1, c.at.x == 0) << "the case is not where it should be on screen";
    const auto& look = Look(corner.Classmate());
    ASSERT_EQ(static_cast<bool>(look._promptObject), c.label != nullptr) << c.at.z;
    if (c.label) {
      EXPECT_EQ(LabelOf(look._promptObject), c.label);
      EXPECT_EQ(ButtonOf(look._promptObject), c.button);
    }
    EXPECT_EQ(static_cast<bool>(look._triangleObject), c.marker) << c.at.x << " " << c.at.z;
  }
}

TEST_F(Prompts, OnlyThePromptSheWouldActOnIsLit) {
  Corner& corner = Restart({.classmates = {"Kenta", "Mio"}});
  corner.stage.Wait(0.2);
  const auto& kenta = Look(corner.Classmate(0));
  const auto& mio = Look(corner.Classmate(1));
  ASSERT_TRUE(kenta._promptObject && mio._promptObject);
  EXPECT_EQ(OpacityOf(kenta._promptObject), 1);
  EXPECT_NEAR(OpacityOf(mio._promptObject), 1.0f / 3, 1e-4f);

  // Picking up a weapon turns the offer into a kill from the next frame.
  game::WeaponInventory::isArmed = true;
  corner.stage.Frame();
  EXPECT_EQ(LabelOf(kenta._promptObject), "Kill Kenta");
}

TEST_F(Prompts, ABodyOffersToBeDraggedFromItsHipsAndCarriedByItsBone) {
  Corner& corner = Restart({});
  Object& kenta = corner.Classmate();
  kenta.Add<game::Carry>();
  kenta.Require<game::KillScriptSolo>().isDead = true;
  Object& bone = *corner.school.classmates[0].body.spine2;
  bone.SetTag(game::tag::kDead);
  corner.stage.Wait(0.2);
  ASSERT_TRUE(Look(kenta)._promptObject);
  EXPECT_EQ(LabelOf(Look(kenta)._promptObject), "Drag");
  EXPECT_EQ(ButtonOf(Look(kenta)._promptObject), "Interact");
  ASSERT_TRUE(Look(bone)._promptObject);
  EXPECT_EQ(LabelOf(Look(bone)._promptObject), "Carry");
  EXPECT_EQ(ButtonOf(Look(bone)._promptObject), "Y");

  game::ConfigGame::isCarry = true;
  corner.stage.Frame();
  EXPECT_FALSE(Look(bone)._promptObject);
  EXPECT_FALSE(Look(bone)._triangleObject);
}

TEST_F(Prompts, AWeaponOnTheFloorShowsItsNameUntilItIsTaken) {
  Corner& corner = Restart({.classmates = {}});
  Object& knife = corner.stage.GetScene().Create("Knife", {0.5f, 0, 1.5f});
  knife.SetTag(game::tag::kWeapon);
  auto& collider = knife.Add<BoxCollider>(Vec3{0.3f, 0.05f, 0.05f});
  auto& look = knife.Add<game::PromptLook>();
  look.notStudant = true;
  look._textToShow = "Knife";
  look._promptTemplate = content::ui::PromptTemplate("", "Y");
  look._triangleTemplate = content::ui::MarkerTemplate();
  corner.stage.Wait(0.2);
  ASSERT_TRUE(look._promptObject);
  EXPECT_EQ(LabelOf(look._promptObject), "Knife");
  collider.SetEnabled(false);
  corner.stage.Frame();
  EXPECT_FALSE(look._promptObject);
}

// Her reach is only ever the first thing that the sweep meets, and only through clear air.
TEST_F(Prompts, SheActsOnTheNearestInReachAndNotThroughAWall) {
  Corner& corner = Restart({.classmates = {"Kenta", "Mio"}, .spots = {{0, 0, 1}, {0.4f, 0, 0.75f}}});
  corner.stage.Wait(0.2);
  EXPECT_EQ(OpacityOf(Look(corner.Classmate(1))._promptObject), 1);
  EXPECT_LT(OpacityOf(Look(corner.Classmate(0))._promptObject), 1);
  corner.HoldKey("E", 0.3);
  EXPECT_TRUE(corner.Classmate(1).Require<game::TalkNpc>().isTalking);
  EXPECT_FALSE(corner.Classmate(0).Require<game::TalkNpc>().isTalking);

  Corner& walled = Restart({});
  Object& wall = walled.stage.GetScene().Create("Wall", {0, 0.5f, 0.5f});
  wall.Add<BoxCollider>(Vec3{2, 1, 0.05f});
  walled.stage.Wait(0.2);
  EXPECT_FALSE(game::PlayerFOV::canInteract);
  EXPECT_LT(OpacityOf(Look(walled.Classmate())._promptObject), 1);
  walled.HoldKey("E", 0.5);
  EXPECT_FALSE(walled.Classmate().Require<game::TalkNpc>().isTalking);

  // Gone, the target is out of reach too.
  wall.Destroy();
  walled.Classmate().Destroy();
  walled.stage.Wait(0.2);
  EXPECT_FALSE(game::PlayerFOV::canInteract);
}

// A student on her way out, one who will not talk, or a player with blood on her hands: unarmed, the offer
// stays dim and holding on starts no talk; armed, the same student is hers to kill.
TEST_F(Prompts, NoTalkIsOfferedToALeavingOrUnwillingStudentNorWithBloodOnHer) {
  struct Case {
    const char* what;
    std::function<void(Object& student)> set;
  };
  const Case cases[] = {
      {"leaving", [](Object& student) { student.Require<game::NpcMain>()._goAway = true; }},
      {"unwilling", [](Object& student) { student.Require<game::TalkNpc>().SetEnabled(false); }},
      {"bloody", [](Object&) { game::BloodManager::_blood = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Corner& corner = Restart({});
    Object& kenta = corner.Classmate();
    corner.stage.Wait(0.2);
    ASSERT_EQ(OpacityOf(Look(kenta)._promptObject), 1);
    c.set(kenta);
    corner.stage.Wait(0.1);
    ASSERT_TRUE(Look(kenta)._promptObject);
    EXPECT_LT(OpacityOf(Look(kenta)._promptObject), 1);
    corner.HoldKey("E", 0.5);
    EXPECT_FALSE(kenta.Require<game::TalkNpc>().isTalking);

    game::WeaponInventory::isArmed = true;
    corner.stage.Wait(0.1);
    ASSERT_TRUE(Look(kenta)._promptObject);
    EXPECT_EQ(LabelOf(Look(kenta)._promptObject), "Kill Kenta");
    EXPECT_EQ(OpacityOf(Look(kenta)._promptObject), 1);
    game::WeaponInventory::isArmed = false;
    game::BloodManager::_blood = 0;
  }
}

// A prompt can go from under the meter, as when something clears the screen; holding on then fills no bar.
TEST_F(Prompts, HoldingOnAStudentWhosePromptIsGoneStillFillsTheMeter) {
  Corner& corner = Restart({});
  corner.stage.Wait(0.2);
  auto& look = Look(corner.Classmate());
  ASSERT_TRUE(look._promptObject);
  look._promptObject.Get()->Destroy();
  corner.stage.Key("E", true);
  corner.stage.Frame();
  EXPECT_FALSE(look._promptObject);
  EXPECT_GT(game::Prompt::_promptFloat, 0);
  corner.stage.Wait(0.2);
  corner.stage.Key("E", false);
  EXPECT_TRUE(corner.Classmate().Require<game::TalkNpc>().isTalking);
}

TEST_F(Prompts, AnIconShowsOverItsPointWhileSheIsNearAndItIsInView) {
  Corner& corner = Restart({.classmates = {}});
  Object& thing = corner.stage.GetScene().Create("Thing", {0, 0, 2.5f});
  thing.Add<game::ObjectInCameraView>();
  auto& icon = thing.Add<game::IconHead>();
  icon._player = corner.Player();
  icon._spriteTemplate = content::ui::IconTemplate(content::ui::Icon("heart"));
  icon._iconPosition = thing.Position() + Vec3{0, 1.5f, 0};
  Object& label = corner.stage.The<Canvas>().Container().AddChild("Tag");
  label.Add<Rect>(Sized(40, 40));
  auto& pinned = label.Add<game::CanvasLookAt>();
  pinned.target = thing;
  pinned.offset = {0, 1, 0};
  const auto icons = [&] {
    const auto& widgets = corner.stage.The<Canvas>().Container().Children();
    return std::ranges::count_if(widgets, [](const Object* widget) { return widget->Name() == "Icon"; });
  };

  corner.stage.Wait(0.2);
  EXPECT_EQ(icons(), 1);
  const Vec3 expected =
      Camera::Main(corner.stage.GetScene())->WorldToScreen(thing.Position() + pinned.offset);
  EXPECT_NEAR(glm::distance(*label.Require<Rect>().screenPoint, Vec2{expected}), 0, 2);
  for (const Vec3& away : {Vec3{0, 0, 3.2f}, Vec3{-2.7f, 0, -1}}) {
    thing.SetPosition(away);
    icon._iconPosition = away + Vec3{0, 1.5f, 0};
    corner.stage.Wait(0.2);
    EXPECT_EQ(icons(), 0) << away.x;
  }
}

TEST_F(Prompts, NothingIsReachedWhileSheCrouchesOrLooksThroughHerPhone) {
  for (const bool crouch : {true, false}) {
    Corner& corner = Restart({});
    if (crouch) {
      corner.stage.TapKey("C");
    } else {
      game::ConfigGame::isCameraFPP = true;
    }
    corner.stage.Wait(0.5);
    corner.HoldKey("E", 0.5);
    EXPECT_FALSE(corner.Classmate().Require<game::TalkNpc>().isTalking) << crouch;
    game::ConfigGame::isCameraFPP = false;
  }
}

// On the real school, in each language: what a weapon on the floor, a classmate and, once armed, the same
// classmate offer reads in the player's language, the name where the language puts it, and fits.
struct PromptWords {
  const char* locale;
  const char* knife;
  const char* talk;
  const char* kill;
};
constexpr PromptWords kPromptWords[] = {{"en", "Take the knife", "Talk to {}", "Kill {}"},
                                        {"de", "Messer nehmen", "Mit {} reden", "{} töten"},
                                        {"fr", "Prendre le couteau", "Parler à {}", "Tuer {}"},
                                        {"es", "Coger el cuchillo", "Hablar con {}", "Matar a {}"},
                                        {"it", "Prendi il coltello", "Parla con {}", "Uccidi {}"},
                                        {"pt-BR", "Pegar a faca", "Falar com {}", "Matar {}"}};
constexpr Vec3 kSeaGarden{25, 0, 7};

std::string Named(std::string words, const std::string& name) {
  return words.replace(words.find("{}"), 2, name);
}

class PromptsInEachLanguage : public testing::TestWithParam<PromptWords> {};

TEST_P(PromptsInEachLanguage, ReadInThePlayersLanguageAndFit) {
  playtest::Driver driver({.scene = "School", .locale = GetParam().locale, .width = 960, .height = 540});
  driver.GoTo("Knife");
  EXPECT_TRUE(driver.WaitForText(GetParam().knife, 1));
  const std::string name = support::NearestClassmate(driver, kSeaGarden)._name;
  driver.GoTo(name, 1.2f);
  EXPECT_TRUE(driver.WaitForText(Named(GetParam().talk, name), 1));
  EXPECT_TRUE(driver.Overflow().empty()) << testing::PrintToString(driver.Overflow());
  support::TakeWeapon(driver, "Knife");
  driver.TapKey("2");
  driver.GoTo(name, 1.2f);
  EXPECT_TRUE(driver.WaitForText(Named(GetParam().kill, name), 1));
  EXPECT_TRUE(driver.Overflow().empty()) << testing::PrintToString(driver.Overflow());
}

INSTANTIATE_TEST_SUITE_P(Languages, PromptsInEachLanguage, testing::ValuesIn(kPromptWords),
                         [](const auto& info) {
                           std::string name = info.param.locale;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

// Students crowding round her each offer a talk; their prompts must stay readable, not pile up on one
// another, and the one she would talk to must stay over that student's head.
TEST_F(Prompts, ACrowdsPromptsStackClearOfEachOtherWithHerTargetOverItsOwner) {
  struct Box {
    Vec2 centre;
    Vec2 size;
    float opacity;
    Object* owner;
  };
  Corner& corner = Restart({.classmates = {"Kenta", "Mio", "Hinata", "Souta"},
                            .spots = {{0, 0, 1}, {0.6f, 0, 1.6f}, {-0.6f, 0, 1.7f}, {0.2f, 0, 2.4f}}});
  corner.stage.Wait(0.3);
  const float scale = corner.stage.The<Canvas>().Scale();
  const auto boxes = [&] {
    std::vector<Box> found;
    for (std::size_t index = 0; index < 4; ++index) {
      const auto& prompt = Look(corner.Classmate(index))._promptObject;
      if (!prompt) continue;
      const auto& rect = prompt.Get()->Require<Rect>();
      const Vec2 drawn = rect.place.size * scale * Vec2{rect.Owner().Local().scale};
      found.push_back(
          {rect.screenPoint.value_or(Vec2{-1000}), drawn, rect.opacity, &corner.Classmate(index)});
    }
    return found;
  };
  const std::vector<Box> crowd = boxes();
  ASSERT_EQ(crowd.size(), 4u) << "every student of the crowd is within reach of a prompt";
  for (std::size_t a = 0; a < crowd.size(); ++a) {
    for (std::size_t b = a + 1; b < crowd.size(); ++b) {
      const Vec2 apart = glm::abs(crowd[a].centre - crowd[b].centre);
      const Vec2 reach = (crowd[a].size + crowd[b].size) / 2.0f;
      EXPECT_TRUE(apart.x >= reach.x || apart.y >= reach.y) << "prompts " << a << " and " << b << " overlap";
    }
  }
  // The one she would act on has not been moved off its owner.
  const auto lit = std::ranges::find_if(crowd, [](const Box& box) { return box.opacity == 1; });
  ASSERT_NE(lit, crowd.end()) << "she is aiming at one of them";
  const Camera& camera = *Camera::Main(corner.stage.GetScene());
  const Vec2 overOwner{camera.WorldToScreen(lit->owner->Position() + Vec3{0, 1.8f, 0})};
  EXPECT_LT(glm::distance(lit->centre, overOwner), 1.0f);

  // Standing still, the stack stands still too: no prompt trades places from one frame to the next.
  corner.stage.Frame();
  const std::vector<Box> later = boxes();
  ASSERT_EQ(later.size(), crowd.size());
  for (std::size_t index = 0; index < crowd.size(); ++index) {
    EXPECT_LT(glm::distance(later[index].centre, crowd[index].centre), 1.0f) << index;
  }
}

// In the real school, nothing behind a wall is offered to her nor calls her over: her targeting cannot pass
// a wall, so neither may the prompt that stands for it, nor the marker that leads her to it.
TEST(SchoolPrompts, NothingIsOfferedOrMarkedThroughAWall) {
  constexpr float kHalfTurn = 1150;
  struct Case {
    const char* where;
    Vec3 her;
    // A classmate a couple of metres ahead of her, with his prompt; or nothing, where the marker of the taps
    // on the garden side of the corridor is looked for.
    std::optional<Vec3> him;
    bool shows;
    // Mouse travel that turns the view round from its first heading, to the north.
    float turn = 0;
  };
  const Case cases[] = {
      {"a classmate across the classroom", {-24, 0, 1}, Vec3{-24, 0, 3}, true},
      {"a classmate through the classroom's wall", {-24, 0, 3.3f}, Vec3{-24, 0, 5.3f}, false},
      {"a classmate through the corridor's wall", {-20, 0, 7.2f}, Vec3{-20, 0, 9.2f}, false},
      {"a classmate across the front yard", {-4, 0, -20}, Vec3{-4, 0, -18}, true},
      {"the taps across the garden", {-13, 0, 12.5f}, std::nullopt, true, kHalfTurn},
      {"the taps through the corridor's wall", {-13, 0, 7.2f}, std::nullopt, false},
  };
  playtest::Driver driver{{.scene = "School"}};
  const auto markers = [&] {
    const auto& pinned = driver.The<Canvas>().Container().Children();
    return std::ranges::count_if(pinned, [](const Object* widget) { return widget->Name() == "Marker"; });
  };
  for (const Case& c : cases) {
    driver.Place("Player", c.her, 0);
    if (c.him) driver.Place("Kenta", *c.him, 180);
    driver.MoveMouse({c.turn, 0});
    driver.Wait(0.3);
    if (c.him) {
      EXPECT_EQ(std::ranges::count(driver.Texts(), "Talk to Kenta") == 1, c.shows) << c.where;
    } else {
      EXPECT_EQ(markers() == 1, c.shows) << c.where;
    }
    driver.MoveMouse({-c.turn, 0});
    driver.Wait(0.3);
  }
}
