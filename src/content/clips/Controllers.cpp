/*
 * Assembles clips into the layered controllers that choose what the player, the students, the
 * story's actors and the menu's figures play. Within a layer the states stand in order of
 * priority: the first whose conditions hold wins, so special cases come first and an unconditional
 * state comes last. Later layers lay gestures, hands or offsets over the body. The functions at
 * the end build each controller when it is first asked for and then share it.
 */
#include "content/clips/Controllers.h"

#include <map>

#include "content/characters/Skeleton.h"
#include "content/clips/Acting.h"
#include "content/clips/Gestures.h"
#include "content/clips/Kills.h"
#include "content/clips/Locomotion.h"
#include "engine/core/Log.h"

namespace content {
namespace {

using namespace clips;
using States = std::vector<AnimatorState>;

// Out of a kill clip or a ragdoll's heap.
constexpr float kResumeFade = 0.25f;
constexpr float kGestureFade = 0.35f;
// In metres a second. Slower than this, a student stands.
constexpr float kLeastMove = 0.1f;

// The bones from `first` to `last` in the skeleton's order.
std::vector<std::string> Mask(Bone first, Bone last) {
  // Takes in both ends and whatever the skeleton lists between them, so reordering the skeleton
  // changes what a mask covers.
  std::vector<std::string> names;
  for (int bone = Index(first); bone <= Index(last); ++bone) names.emplace_back(kSkeleton[bone].name);
  return names;
}

std::vector<std::string> UpperBody() { return Mask(Bone::kSpine, Bone::kRightFingers); }

// Plays while the flag that is named like the clip is set.
AnimatorState Flagged(const ClipPtr& clip, float fade = kGestureFade) {
  // The clip's name doubles as the flag's, so renaming a clip also changes which flag starts it.
  return {clip, {Is(clip->name)}, fade};
}

// Run stands before walk, so it wins when both flags are set. Idle needs `when` alone and catches
// the rest; with an empty `when` it fits at any time, so nothing added after it would be reached.
void AddMoves(States& states, const Moves& moves, const std::vector<Condition>& when) {
  const auto andAlso = [&](const char* flag) {
    std::vector<Condition> conditions = when;
    conditions.push_back(Is(flag));
    return conditions;
  };
  if (moves.run) states.push_back({moves.run, andAlso("Run"), 0.18f});
  states.push_back({moves.walk, andAlso("Walk"), 0.18f});
  states.push_back({moves.idle, when, 0.22f});
}

// Variants count from 1, which leaves 0 for no kill. Player and student walk the same list in the
// same order, so one number starts both halves of the same kill.
void AddChainsawKills(States& states, ClipPtr PairedClips::*role) {
  int variant = 1;
  for (const PairedClips& kill : ChainsawKills())
    states.push_back({kill.*role, {Equals("ChainsawKill", variant++)}});
}

AnimatorLayer PlayerBody(int pack) {
  States states{Flagged(Act("Fall")),
                {Act("Pose"), {Equals("Pose", 1)}},
                Flagged(Act("PanWin")),
                Flagged(Throw().roviz, 0.15f)};
  AddChainsawKills(states, &PairedClips::roviz);
  states.push_back(Flagged(Gesture("Sit")));
  AddMoves(states, Carrying(), {Is("Carry")});
  AddMoves(states, Dragging(), {Is("Drag")});
  // Must come before the sets for Hold or Crouch alone, whose conditions also hold when both flags
  // are set.
  AddMoves(states, HoldingCrouched(), {Is("Hold"), Is("Crouch")});
  AddMoves(states, Holding(), {Is("Hold")});
  AddMoves(states, Crouching(), {Is("Crouch")});
  states.push_back(Flagged(Gesture("Laugh")));
  // For standing still. When she walks, her legs keep their gait and the talk layer plays the same
  // gesture on her upper body.
  states.push_back({Gesture("Shy"), {Is("Shy"), IsNot("Walk")}, kGestureFade});
  AddMoves(states, Pack(pack), {});
  return {states};
}

// Her right fingers alone, closed on a handle, for laying over whatever else her arms do: "CloseHand".
ClipPtr Fist() {
  // Works on a copy, so the shared HandClose stays whole. The new name gives it its own flag, and
  // the other tracks must go because the layer that plays it covers the whole upper body and would
  // pose her spine and arms too.
  static const ClipPtr clip = [] {
    AnimationClip fist = *Act("HandClose");
    fist.name = "CloseHand";
    std::erase_if(fist.tracks, [](const Track& track) {
      return track.channel.path != kSkeleton[Index(Bone::kRightFingers)].name;
    });
    return fist.Share();
  }();
  return clip;
}

// Whatever takes her whole body leaves no room for a gesture on top.
States UnlessBusy(const States& gestures) {
  // States without a clip: while one of them holds, it takes the layer and plays nothing. They
  // must stand before the gestures. Sit is not among them, so she can still wave or use her phone
  // when seated.
  States states{{.when = {Is("Fall")}},     {.when = {Is("Pose")}},
                {.when = {Is("PanWin")}},   {.when = {AtLeast("ChainsawKill", 1)}},
                {.when = {Is("Throwing")}}, {.when = {Is("Carry")}},
                {.when = {Is("Drag")}}};
  states.insert(states.end(), gestures.begin(), gestures.end());
  return states;
}

ControllerPtr MakePlayer(int pack) {
  // The mask starts at the neck, so the spine still follows the body's motion.
  const AnimatorLayer phone{.states = UnlessBusy({Flagged(Act("Selfie")), Flagged(Gesture("Phone"))}),
                            .mask = Mask(Bone::kNeck, Bone::kRightFingers)};
  const AnimatorLayer talk{
      .states = UnlessBusy({{Gesture("Wave"), {Is("Hi")}, kGestureFade},
                            Flagged(Act("Compliment")),
                            Flagged(Act("Sorry")),
                            {Gesture("Shy"), {Is("Shy"), Is("Walk"), IsNot("Hold")}, kGestureFade}}),
      .mask = UpperBody()};
  // What is in her hands: the pan's swing, the chainsaw held ready in both, or a fist closed on anything
  // else.
  const AnimatorLayer inHand{.states = UnlessBusy({Flagged(Act("PanAttack"), 0.1f),
                                                   Flagged(HoldingChainsaw()), Flagged(Fist(), 0.1f)}),
                             .mask = UpperBody()};
  // This layer and the two after it do not depend on the pack, so they are made once and shared by
  // the packs.
  static const AnimatorLayer restlessArms{
      .states = {{RestlessArms(), {Is("SanityArms"), Is("SanityHead")}, 0.6f}}, .additive = true};
  // Between 0.6 and 1 the parameter mixes the mild twitch with the strong one.
  static const AnimatorLayer twitchingHead{
      .states = {{.when = {Is("SanityHead")},
                  .fade = 0.6f,
                  .blendBy = "SanityHeadFloat",
                  .blend = {{0.6f, TwitchingHead(0.6f)}, {1, TwitchingHead(1)}}}},
      .additive = true};
  // Its state has no conditions, so the weight alone decides whether it shows.
  static const AnimatorLayer tension{.states = {{Tension()}}, .weight = 0, .additive = true};
  // Sanity weights the tension by its index, 6.
  return MakeController({PlayerBody(pack), phone, talk, inHand, restlessArms, twitchingHead, tension},
                        {"Kill"}, kResumeFade);
}

ControllerPtr MakeStudent(bool boy) {
  // With a fade of 0 the student takes these poses at once, without easing out of the one before.
  States body{Flagged(Throw().victim, 0), {Carried(), {Is("Carry")}, 0}};
  AddChainsawKills(body, &PairedClips::victim);
  body.push_back(Flagged(Act("Kiss")));
  body.push_back(Flagged(Gesture("Sit")));
  // Has no clip of its own: the speed picks and mixes the gaits. Below the least speed the search
  // falls through to the states that stand.
  body.push_back({.when = {AtLeast("Move", kLeastMove)}, .blendBy = "Move", .blend = StudentGaits(boy)});
  body.push_back({Gesture("Scared"), {Is("Scary")}});
  // From the highest manner down, because a high value passes the lower tests as well. Chat at 2
  // fails 2.1, the test for manner 3, and passes 1.1, the one for manner 2.
  for (int manner = static_cast<int>(Chats().size()); manner >= 1; --manner) {
    body.push_back({Chats()[manner - 1], {AtLeast("Chat", static_cast<float>(manner) - 0.9f)}, 0.5f});
  }
  body.push_back({StudentIdle(boy), {}, 0.3f});

  // The empty state for Dead keeps the later replies from playing. Scared is here for seated
  // students, since in the body's list Sit comes before Scary and hides it.
  const AnimatorLayer replies{
      .states = {{.when = {Is("Dead")}},
                 {Gesture("Scared"), {Is("Scary"), Is("Sit")}},
                 {Gesture("Wave"), {Is("Hi")}, kGestureFade},
                 {Gesture(boy ? "HandOnChest" : "Giggle"), {Is("Compliment")}, kGestureFade}},
      .mask = UpperBody()};
  return MakeController({{body}, replies}, {}, kResumeFade);
}

ControllerPtr MakeActor(std::string_view resting) {
  States body{Flagged(Act("Liedown05"), 0)};
  for (const char* name : {"Down23", "Down", "Kill", "Kiss", "InspectKnife", "Refuse", "Wink"})
    body.push_back(Flagged(Act(name)));
  body.push_back(Flagged(Pack(0).run));
  body.push_back(Flagged(Stroll()));
  for (const ClipPtr& gesture : AllGestures()) body.push_back(Flagged(gesture));
  body.push_back(Flagged(StudentIdle(false)));

  // HandsBack is fetched directly because it has no state in the body's list; other names must
  // match a clip listed there.
  ClipPtr rest = resting == "HandsBack" ? Act(resting) : nullptr;
  for (const AnimatorState& state : body) {
    if (state.clip->name == resting) rest = state.clip;
  }
  if (!rest) Fail("An actor cannot rest in \"" + std::string{resting} + "\"");
  // Has no conditions, so it must be added last, after the search has gone through the list.
  body.push_back({rest, {}, kGestureFade});

  // Whatever she says with the rest of her body, what is behind her back stays there until she breaks down.
  const AnimatorLayer hiddenHands{
      .states = {{Act("HandsBack"), {Is("HandsBack"), IsNot("Down23"), IsNot("Liedown05")}, kGestureFade}},
      .mask = Mask(Bone::kLeftArm, Bone::kRightFingers)};
  // The mask does here what Fist does by dropping tracks, so the full HandClose can serve both
  // flags.
  const AnimatorLayer fist{.states = {Flagged(Act("HandClose")), {Act("HandClose"), {Is("CloseHand")}}},
                           .mask = Mask(Bone::kRightFingers, Bone::kRightFingers)};
  return MakeController({{body}, hiddenHands, fist}, {}, kResumeFade);
}

}  // namespace

ControllerPtr PlayerController(int pack) {
  static std::map<int, ControllerPtr> made;
  // A map keeps its entries in place as it grows, so the reference stays good. A new entry is
  // null, which marks a controller still to be made.
  ControllerPtr& controller = made[pack];
  if (!controller) controller = MakePlayer(pack);
  return controller;
}

std::vector<ControllerPtr> PlayerPacks() {
  std::vector<ControllerPtr> packs;
  // Each controller stands at its pack's own number.
  for (int pack = 0; pack < std::ssize(kAnimationPackNames); ++pack) packs.push_back(PlayerController(pack));
  return packs;
}

ControllerPtr StudentController(bool boy) {
  static const ControllerPtr girls = MakeStudent(false);
  static const ControllerPtr boys = MakeStudent(true);
  return boy ? boys : girls;
}

ControllerPtr ActorController(std::string_view resting) {
  static std::map<std::string, ControllerPtr> made;
  // The key is a string of its own, as the text behind `resting` may be gone by the next call.
  ControllerPtr& controller = made[std::string{resting}];
  if (!controller) controller = MakeActor(resting);
  return controller;
}

std::vector<std::string_view> Gestures() {
  // MakeActor lists these same clips, so each name also works as a resting pose for
  // ActorController. The views point into the clips' names and are good only while those live.
  std::vector<std::string_view> names{StudentIdle(false)->name};
  for (const ClipPtr& gesture : AllGestures()) names.emplace_back(gesture->name);
  return names;
}

ControllerPtr MenuController() {
  static const ControllerPtr controller = [] {
    States states;
    // Pose 0 has no test and comes last, so it also serves for numbers that match no other pose.
    // The count must not exceed the number of stances in MenuPoses.
    for (int pose = 1; pose < kMenuPoseCount; ++pose)
      states.push_back({MenuPoses()[pose], {Equals("Pose", pose)}, kGestureFade});
    states.push_back({MenuPoses()[0], {}, kGestureFade});
    return MakeController({{states}});
  }();
  return controller;
}

const std::vector<ClipPtr>& KnifeClips() {
  static const std::vector<ClipPtr> all = [] {
    std::vector<ClipPtr> halves;
    // The halves alternate, Roviz first: the kill at index 1 has hers at 2 and the victim's at 3.
    for (const PairedClips& kill : KnifeKills()) halves.insert(halves.end(), {kill.roviz, kill.victim});
    return halves;
  }();
  return all;
}

}  // namespace content
