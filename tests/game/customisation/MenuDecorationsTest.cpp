// The menus' decorations: the street that drifts along and lays the next one when it reaches the object named
// "Player", the shop button's two pictures, a pose that is held, and the pictures of endings seen.
#include <gtest/gtest.h>

#include "content/clips/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Image.h"
#include "game/Tags.h"
#include "game/customisation/BoxTriggerMenu.h"
#include "game/customisation/GetAchievement.h"
#include "game/customisation/MapMenu.h"
#include "game/customisation/RandomIconStore.h"
#include "game/customisation/RivalMenu.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// Both the offset of the next street and the expected gap between two streets come from this, so
// they change together.
constexpr float kStreetLength = 10;
// A little more than a frame.
constexpr double kMoment = 0.05;

// A street whose trigger is at its leading end, with the place for the next one a street's length behind.
Object& MakeStreet(Scene& scene) {
  Object& street = scene.Create("Street");
  street.SetTag(tag::kNeighborhood);
  street.Add<BoxCollider>(Vec3{0.5f, 2, 2}).isTrigger = true;
  street.Add<BoxTriggerMenu>();
  street.AddChild("Houses");
  street.AddChild("Lamps");
  // Streets drift towards positive x, so behind means a smaller x.
  street.AddChild("Next", {-kStreetLength, 0, 0});
  return street;
}

// One menu street on its way to an object that stands at the origin. The object's name is a
// parameter, while its tag, layer and collider stay the same, so a test can vary the name alone.
struct Town {
  MapMenu* streets = nullptr;

  void Build(Scene& scene, const std::string& endName, float firstAt) {
    streets = &scene.Create("Streets").Add<MapMenu>();
    streets->_mapTemplate = MakeStreet;
    scene.Instantiate(streets->_mapTemplate, Vec3{firstAt, 0, 0});
    Object& end = scene.Create(endName, {0, 0, 0});
    end.SetTag(tag::kPlayer);
    end.SetLayer(layer::kPlayer);
    end.Add<BoxCollider>(Vec3{0.2f, 1, 1});
  }

  // The positions come in the order in which the scene finds the streets. The tests count on the
  // older, leading street being first.
  std::vector<float> Positions(Stage& stage) const {
    std::vector<float> xs;
    for (const Ref<Object>& street : stage.GetScene().FindAllWithTag(tag::kNeighborhood)) {
      xs.push_back(street->Position().x);
    }
    return xs;
  }
};

TEST(MenuStreets, DriftAtAMetreASecond) {
  Town town;
  Stage stage{[&](Scene& scene) { town.Build(scene, "Player", -8); }};
  // Two metres from -8 leaves the street at -6, still well short of the origin, so no second one
  // is laid.
  stage.Wait(2);
  ASSERT_EQ(town.Positions(stage).size(), 1);
  EXPECT_NEAR(town.Positions(stage)[0], -6, 0.05f);
}

TEST(MenuStreets, TheFirstTriggerAddsAStreetAndEachLaterOneReplacesTheOldest) {
  Town town;
  Stage stage{[&](Scene& scene) { town.Build(scene, "Player", -1); }};
  // One second brings the street from -1 to the origin, and the extra moment lets the contact be
  // noticed and the next street be laid.
  stage.Wait(1 + kMoment);
  // The second lies a street's length behind the first.
  std::vector<float> xs = town.Positions(stage);
  ASSERT_EQ(xs.size(), 2);
  EXPECT_NEAR(xs[0] - xs[1], kStreetLength, 0.05f);

  for (int turn = 0; turn < 3; ++turn) {
    // At a metre a second, the distance left is also the time left. A follower at -9.95 needs 9.95
    // seconds to reach the origin, and the moment on top makes 10.
    const float leading = town.Positions(stage)[1];
    stage.Wait(-leading + kMoment);
    xs = town.Positions(stage);
    // Still two: each turn lays one street and removes one. Asserted, since the lines below index
    // both.
    ASSERT_EQ(xs.size(), 2) << turn;
    // The one that went on ahead is gone; the one that reached the end now leads.
    EXPECT_NEAR(xs[0], 0, 0.1f) << turn;
    EXPECT_NEAR(xs[0] - xs[1], kStreetLength, 0.05f) << turn;
  }
}

// The gate has the player's tag, layer and collider, so only its name can keep the streets from
// growing. Three seconds carry the street from -1 to 2, right through the gate, so the trigger has
// had its chance.
TEST(MenuStreets, OnlyTheObjectNamedPlayerLaysTheNextStreet) {
  Town town;
  Stage stage{[&](Scene& scene) { town.Build(scene, "Gate", -1); }};
  stage.Wait(3);
  EXPECT_EQ(town.Positions(stage).size(), 1);
}

TEST(MenuDecorations, TheShopButtonShowsTheAdFirstAndThenTakesTurns) {
  Image* image = nullptr;
  Stage stage{[&](Scene& scene) {
    Object& button = scene.Create("Shop");
    image = &button.Add<Image>();
    auto& icon = button.Add<RandomIconStore>();
    icon._storeImage = *image;
    icon._adSprite = {"icons/video"};
    icon._storeSprite = {"icons/cart"};
  }};
  // The picture changes every three seconds. The moments lie a tenth of a second either side of
  // the changes at 3 and 6, and just after the one at 9.
  const struct {
    double at;
    const char* shows;
  } moments[] = {{0, "icons/video"},  {2.9, "icons/video"}, {3.1, "icons/cart"},
                 {5.9, "icons/cart"}, {6.1, "icons/video"}, {9.1, "icons/cart"}};
  double now = 0;
  for (const auto& moment : moments) {
    // Waiting is relative, so only the time since the last moment is added. The first wait is zero
    // and sees the picture that the button starts with.
    stage.Wait(moment.at - now);
    now = moment.at;
    EXPECT_EQ(image->sprite.art, moment.shows) << moment.at;
  }
}

TEST(MenuDecorations, ARivalHoldsHerPose) {
  Animator* animator = nullptr;
  Stage stage{[&](Scene& scene) {
    Object& rival = scene.Create("Rival");
    animator = &rival.Add<Animator>(content::MenuController());
    // Set to something other than 0, so that a pose that was never passed on would be noticed.
    rival.Add<RivalMenu>()._idleAnimation = 4;
  }};
  EXPECT_EQ(animator->GetInteger("Pose"), 4);
}

TEST(EndingsGallery, OnlyAnEndingThatWasSeenIsUncovered) {
  const Color kShadow{0.2f, 0.1f, 0.2f, 0.3f};
  struct Entry {
    Image* picture = nullptr;
    Object* cover = nullptr;
  };
  Entry seen, unseen;
  Stage stage{[&](Scene& scene) {
    // The ending's name is the key it is saved under, and the gallery looks for that same name.
    scene.Use<SavedValues>().SetString("DavTEndingACH", "DavTEndingACH");
    for (const auto& [entry, name] : {std::pair{&seen, "DavTEndingACH"}, {&unseen, "DavAEndingACH"}}) {
      Object& tile = scene.Create(name);
      entry->picture = &tile.AddChild("Art").Add<Image>();
      entry->picture->color = kShadow;
      // The cover hangs below the picture, so it can be hidden while the picture stays visible.
      entry->cover = &entry->picture->Owner().AddChild("Cover");
      auto& gallery = tile.Add<GetAchievement>();
      gallery.AchievementName = name;
      gallery.chibiArt = *entry->picture;
    }
  }};
  EXPECT_EQ(seen.picture->color, Color(1, 1, 1, 1));
  EXPECT_FALSE(seen.cover->IsActive());
  // The unseen picture keeps the very colour it was given, so the gallery must leave it alone and
  // not apply a shade of its own.
  EXPECT_EQ(unseen.picture->color, kShadow);
  EXPECT_TRUE(unseen.cover->IsActive());
}

}  // namespace
}  // namespace game
