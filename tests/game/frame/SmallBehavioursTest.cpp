/*
 * Checks when short-lived objects vanish, how an animation follows the game's speed, and how
 * rendered objects are put into level-of-detail groups. The lifetime tests build a puff or a badge
 * in a Stage, then wait until just before a deadline and just past it, kMoment to either side. Two
 * separate speeds are in play: the scale of the stage's Time, set through Freeze, and the static
 * ConfigGame::GlobalTimeScale, which the test that stops it sets back to 1. The distance tests
 * wait for nothing, and compare the groups found after the stage is built with the renderers
 * placed in it.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/frame/AnimatorTimeScaleSpeed.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DestoyAfterAnimation.h"
#include "game/frame/DisableAfterSeconds.h"
#include "game/frame/SetRenderLOD.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

constexpr float kAnimationSeconds = 2;
constexpr float kSlideMetres = 4;
// A little more than a frame, to see past the frame in which something is due.
constexpr double kMoment = 0.05;

// A puff of smoke as a scene would make one: a picture whose animation sets how long it stays.
Object& AddPuff(Scene& scene, bool realTime, bool justDisable) {
  AnimationClip slide{"Rise", kAnimationSeconds};
  // Linear, so that height tells the time: 4 m in 2 s is 2 m for each second played.
  slide.Move("", {{0, Vec3{0}}, {kAnimationSeconds, Vec3{0, kSlideMetres, 0}}}, Ease::kLinear);
  Object& puff = scene.Create("Puff");
  // Starts switched off, so that a test finding the picture on knows that showing the puff did it.
  puff.Add<Image>().SetEnabled(false);
  puff.Add<Animator>(PlayOnShow(slide.Share()));
  auto& remover = puff.Add<DestoyAfterAnimation>();
  remover.RealTime = realTime;
  remover.JustDisable = justDisable;
  return puff;
}

void Freeze(Stage& stage, bool frozen) { stage.Use<Time>().scale = frozen ? 0.0f : 1.0f; }

TEST(Lifetimes, OnlyWaitsInGameTimeStandStillWhileTheGameIsFrozen) {
  struct Case {
    const char* what;
    bool realTime;
    bool frozen;
    bool goneAfterItsTime;
  };
  for (const Case& check :
       {Case{"real time, frozen", true, true, true}, Case{"game time, frozen", false, true, false},
        Case{"game time, running", false, false, true}}) {
    // A Ref rather than a plain pointer, because the puff is destroyed here and the test must
    // still be able to ask whether it exists.
    Ref<Object> puff;
    Stage stage{[&](Scene& scene) { puff = AddPuff(scene, check.realTime, false); }};
    Freeze(stage, check.frozen);
    EXPECT_TRUE(puff->Require<Image>().IsEnabled()) << check.what;
    stage.Wait(kAnimationSeconds - kMoment);
    ASSERT_TRUE(puff) << check.what;
    stage.Wait(2 * kMoment);
    EXPECT_EQ(!puff, check.goneAfterItsTime) << check.what;
  }

  Ref<Object> badge;
  Stage stage{[&](Scene& scene) { badge = scene.Create("Badge").Add<DisableAfterSeconds>().Owner(); }};
  Freeze(stage, true);
  // The badge sets no delay of its own, so this is the default of 3 s, and it runs out although
  // the game is frozen.
  stage.Wait(3 - kMoment);
  EXPECT_TRUE(badge->IsActive());
  stage.Wait(2 * kMoment);
  EXPECT_FALSE(badge->IsActive());
}

TEST(Lifetimes, HidingEarlyCancelsAndEachShowingWaitsInFull) {
  Object* badge = nullptr;
  Object* puff = nullptr;
  Stage stage{[&](Scene& scene) {
    badge = &scene.Create("Badge").Add<DisableAfterSeconds>().Owner();
    puff = &AddPuff(scene, false, true);
  }};
  stage.Wait(1.5);
  // Both are shown again at 1.5 s, so the puff is now due at 3.5 s and the badge at 4.5 s, instead
  // of 2 s and 3 s. The checks below fall at 3.45, 3.55 and 4.55 s.
  for (Object* shown : {badge, puff}) {
    shown->SetActive(false);
    shown->SetActive(true);
  }
  // Past the first delays, which were cancelled.
  stage.Wait(kAnimationSeconds - kMoment);
  EXPECT_TRUE(puff->IsActive());
  stage.Wait(2 * kMoment);
  EXPECT_FALSE(puff->IsActive());
  EXPECT_TRUE(badge->IsActive());
  stage.Wait(3 - kAnimationSeconds);
  EXPECT_FALSE(badge->IsActive());

  // A hidden puff comes back with its picture on and its whole animation to go.
  puff->Require<Image>().SetEnabled(false);
  puff->SetActive(true);
  EXPECT_TRUE(puff->Require<Image>().IsEnabled());
  stage.Wait(kAnimationSeconds - kMoment);
  EXPECT_TRUE(puff->IsActive());
  // After 1.95 s the slide has reached about 3.9 m, within the 0.2 m allowed.
  EXPECT_NEAR(puff->LocalPosition().y, kSlideMetres, 0.2f);
  stage.Wait(2 * kMoment);
  EXPECT_FALSE(puff->IsActive());
}

TEST(Lifetimes, AnAnimationAtTheGamesSpeedStandsStillWhileTheGameIsFrozen) {
  Object* puff = nullptr;
  Stage stage{[&](Scene& scene) {
    // The remover counts real time, and the two waits below add up to its full 2 s. It only hides
    // the puff, so the pointer stays good for the last check.
    puff = &AddPuff(scene, true, true);
    puff->Add<AnimatorTimeScaleSpeed>();
  }};
  // Time's own scale stays at 1, so only AnimatorTimeScaleSpeed can be what holds the animation
  // still.
  ConfigGame::GlobalTimeScale = 0;
  stage.Wait(1);
  EXPECT_EQ(puff->LocalPosition().y, 0);
  ConfigGame::GlobalTimeScale = 1;
  stage.Wait(kAnimationSeconds / 2);
  EXPECT_NEAR(puff->LocalPosition().y, kSlideMetres / 2, 0.2f);
}

MeshRenderer& AddBox(Object& object) {
  return object.Add<MeshRenderer>(MeshBuilder{}.Box(Vec3{0}, Vec3{1}).Build());
}

// Gives the renderers of the first level in their order, as plain pointers, so that comparing two
// lists compares which renderers they are.
std::vector<const Renderable*> MembersOf(const LodGroup& group) {
  std::vector<const Renderable*> members;
  for (const auto& renderer : group.Levels().at(0).renderers) members.push_back(renderer.Get());
  return members;
}

TEST(Distance, ASmallThingKeepsOneGroupOfOneLevel) {
  Object* lamp = nullptr;
  Stage stage{[&](Scene& scene) {
    lamp = &scene.Create("Lamp");
    AddBox(*lamp);
    AddBox(lamp->AddChild("Shade"));
    // A group with two empty levels is there beforehand; it must end up as a single group with a
    // single level, not gain a second beside it.
    lamp->Add<LodGroup>().SetLevels({{0.5f, {}}, {0.2f, {}}});
    lamp->Add<SetRenderLOD>();
  }};
  ASSERT_EQ(lamp->GetAll<LodGroup>().size(), 1u);
  const LodGroup& group = lamp->Require<LodGroup>();
  ASSERT_EQ(group.Levels().size(), 1u);
  EXPECT_EQ(group.Levels()[0].screenHeight, SetRenderLOD::kCullHeight);
  // The shade's renderer is left out: without MultiRendersInChild only the lamp's own counts.
  EXPECT_EQ(MembersOf(group), std::vector<const Renderable*>{lamp->Get<Renderable>()});
  EXPECT_EQ(lamp->Child(0).Get<LodGroup>(), nullptr);
}

TEST(Distance, EachRenderedObjectBelowGetsAGroupOfItsOwn) {
  Object* shelf = nullptr;
  Stage stage{[&](Scene& scene) {
    shelf = &scene.Create("Shelf");
    Object& books = shelf->AddChild("Books");
    AddBox(books);
    // A second renderer on the same object, which must share the one group of "Books". Both boxes
    // coincide, so the group's size is still 1.
    AddBox(books);
    AddBox(shelf->AddChild("Vase"));
    // Two levels below the shelf, to show that the search goes deeper than its direct children.
    AddBox(books.AddChild("Bookend"));
    // The flag is set only after Add has returned, so the component has to read it later than
    // that.
    shelf->Add<SetRenderLOD>().MultiRendersInChild = true;
  }};
  // Renderers are counted, not objects: two on "Books", one on "Vase" and one on "Bookend".
  EXPECT_EQ(shelf->Require<SetRenderLOD>().RendersNumbers, 4);
  EXPECT_EQ(shelf->Get<LodGroup>(), nullptr);
  for (const char* name : {"Books", "Vase", "Bookend"}) {
    const Object& holder = *shelf->FindBelow(name);
    ASSERT_EQ(holder.GetAll<LodGroup>().size(), 1u) << name;
    const LodGroup& group = holder.Require<LodGroup>();
    EXPECT_EQ(group.Size(), 1) << name;
    const std::vector<Renderable*> own = holder.GetAll<Renderable>();
    EXPECT_EQ(MembersOf(group), std::vector<const Renderable*>(own.begin(), own.end())) << name;
  }
}

}  // namespace
}  // namespace game
