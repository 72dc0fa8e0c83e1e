/*
 * Bakes looping clips from stances: shared ones are varied by a few chained calls, then timed as
 * keys. Tremble and Repeat turn a pair of stances into a rhythm, while longer scenes list their
 * keys by hand. Talking, Feelings and Pastimes each build a group of clips, which AllGestures
 * joins and Gesture searches by name. The three chats are kept in a list of their own, so Gesture
 * does not find them. Both lists are built on first call and then kept, so later calls share the
 * same clips.
 */
#include "content/clips/Gestures.h"

#include "content/clips/Baking.h"
#include "content/clips/Poses.h"
#include "engine/core/Log.h"

namespace content::clips {
namespace {

using namespace arm;
using namespace pose;

// These stances are used by both the gestures and the chats, so a change here shows in several
// clips. Head, Chest and the like replace the earlier value rather than add to it.
const Stance kTelling = kOnLeft.Right(kOffering).Head({-2, 0, -4});
const Stance kStressing = kOnLeft.Right(kOffering.Shifted({0.06f, -0.05f, 0.02f})).Head({5, 3, 0});
const Stance kSpreading = kOnRight.Arms(kOffering.Shifted({0.07f, 0.02f, -0.02f})).Head({-3, 0, 4});
const Stance kAttentive = kOnRight.Arms(kClasped).Head({0, 0, 6});
const Stance kFolded = kOnLeft.Left(kFoldedUnder).Right(kFoldedOver);
// The constants are initialised from top to bottom, so this one must stay above kGigglingHarder,
// which starts from it. The harder giggle bends the chest from 7 to 11 degrees and eases the head
// from 5 to 3, so the face does not sink as far as the chest.
const Stance kGiggling = kOnLeft.Right(kAtMouth).Left(kOnStomach).Chest({7, 0, 3}).Head({5, 0, -7});
const Stance kGigglingHarder = kGiggling.Chest({11, 0, 3}).Head({3, 0, -7});

// Shakes between two stances all through a loop.
ClipPtr Tremble(std::string name, float length, float beat, const Stance& first, const Stance& second) {
  // There is no rest here, so the shaking runs across the loop's seam. An even number of beats
  // keeps its rhythm there: "Scared" has 1.8 / 0.09 = 20 and "Laugh" 1.8 / 0.15 = 12.
  StanceKeys keys;
  Alternate(keys, 0, length, beat, first, second);
  return Loop(std::move(name), length, keys);
}

// Makes a point `times` over, then holds `rest`.
ClipPtr Repeat(std::string name, int times, float beat, const Stance& rest, const Stance& first,
               const Stance& second) {
  constexpr float kLeadIn = 0.35f;
  constexpr float kPause = 1.8f;
  // One repetition takes two beats, one for each stance. For "Nod", 2 times at 0.26 s gives 0.35 +
  // 2 * 0.26 * 2 = 1.39 s, and the whole clip lasts 1.39 + 1.8 = 3.19 s.
  const float end = kLeadIn + 2 * beat * static_cast<float>(times);
  StanceKeys keys{{0, rest}};
  Alternate(keys, kLeadIn, end, beat, first, second);
  // A tenth of a second to settle. The clip then starts and ends on the same stance, so it stays
  // still until the loop comes round and shows no jump there.
  keys.push_back({end + 0.1f, rest});
  return Loop(std::move(name), end + kPause, keys);
}

// Two neighbouring keys with the same stance make a hold, as in "Shrug" from 0.45 to 1.6 s and
// "Bow" from 0.6 to 1.5 s. Where the last key differs from the first, the time left over is for
// the way back: "Talk" has 0.7 s after its key at 3.7.
std::vector<ClipPtr> Talking() {
  const Stance asking =
      kOnLeft.Right(kOffering.Shifted({-0.04f, 0.04f, 0.08f})).Chest({5, -6, 0}).Head({-3, 4, -11});
  const Stance shrugging =
      kOnRight.Arms(kOffering.At({0.34f, 1.08f, 0.15f}).Wrist({0, -80, -40})).Head({0, 0, 11});
  const Stance thinking = kOnLeft.Left(kFoldedUnder).Right(kAtMouth.At({0.03f, 1.19f, 0.15f}).Grip(0.8f));
  // The chest turns by -14 degrees and the head by 14, which cancel out, so she still faces ahead.
  // "Point" also passes this stance as its second one, so the arm returns to rest after each jab.
  const Stance pointing =
      kBraced.Hips({0, -0.025f, 0.02f}).Right(kPointing).Left(kOnHip).Chest({4, -14, 0}).Head({0, 14, 0});
  const Stance bowing =
      kPrim.Hips({0, -0.008f, -0.05f}, {26, 0, 0}).Chest({12, 0, 0}).Head({8, 0, 0}).Arms(kClasped);
  const Stance waving = kOnLeft.Right(kWaving).Head({0, 0, -6});
  return {
      Loop("Talk", 4.4f,
           {{0, kTelling},
            {0.5f, kStressing},
            {1, kTelling},
            {1.4f, kStressing},
            {2.3f, kOnRight.Right(kOnChest).Head({3, -4, 4})},
            {3, kOnRight.Right(kOnChest).Head({-2, 0, 2})},
            {3.7f, kStressing}}),
      Loop("Explain", 3.6f,
           {{0, kOnRight.Arms(kOffering.Shifted({-0.09f, 0.03f, 0.02f}).Wrist({0, -10, 0}))},
            {0.6f, kSpreading},
            {1.2f, kSpreading.Arms(kOffering).Head({5, 0, 0})},
            {1.9f, kSpreading.Left(kOffering.Shifted({0.12f, 0.08f, 0})).Chest({0, -8, 0})},
            {2.7f, kSpreading.Right(kOffering.Shifted({0.12f, 0.08f, 0})).Chest({0, 8, 0})}}),
      Sway("Ask", 3.2f, asking, asking.Head({0, 2, -6}).Right(kOffering)),
      Repeat("Nod", 2, 0.26f, kAttentive, kAttentive.Head({17, 0, 3}), kAttentive.Head({-2, 0, 4})),
      Repeat("ShakeHead", 2, 0.24f, kOnLeft.Head({7, 0, 0}), kOnLeft.Head({7, 24, 0}),
             kOnLeft.Head({7, -24, 0})),
      Loop("Shrug", 3.6f, {{0, kSpreading}, {0.45f, shrugging}, {1.6f, shrugging}, {2.4f, kSpreading}}),
      Sway("Think", 4.8f, thinking.Head({6, -8, 7}), thinking.Head({-7, 10, -4})),
      Repeat("Point", 2, 0.22f, pointing, pointing.Right(kPointing.Shifted({0, 0.05f, -0.09f})), pointing),
      Sway("ArmsCrossed", 4.8f, kFolded.Head({-4, 10, 3}), kFolded.Head({2, -3, -3})),
      Sway("HandsOnHips", 3.6f, kPlanted.Arms(kOnHip).Chest({-4, 0, 0}),
           kPlanted.Arms(kOnHip).Chest({6, 0, 3}).Head({-5, 0, -7})),
      Sway("HandOnChest", 4, kOnLeft.Right(kOnChest).Head({8, 0, -5}),
           kOnRight.Right(kOnChest).Head({-2, 0, 3})),
      Loop("Bow", 4,
           {{0, kPrim.Arms(kClasped)}, {0.6f, bowing}, {1.5f, bowing}, {2.2f, kPrim.Arms(kClasped)}}),
      Sway("Wave", 0.6f, waving, waving.Right(kWaving.Shifted({-0.09f, 0.03f, 0}).Wrist({-15, 70, -10}))),
      Repeat("Listen", 1, 0.5f, kAttentive, kAttentive.Head({8, 0, 4}), kAttentive),
  };
}

std::vector<ClipPtr> Feelings() {
  const Stance pleading =
      kPrim.Hips({0, -0.02f, -0.02f}, {8, 0, 0}).Arms(kPraying).Chest({5, 0, 0}).Head({-12, 0, 5});
  // "Angry" rocks the chest around this stance's 7 degrees, up to 0 with the fists raised and down
  // to 12.
  const Stance fuming =
      kPlanted.Hips({0, -0.015f, -0.02f}, {7, 0, 0}).Arms(kClenched).Chest({7, 0, 0}).Head({-6, 0, 0});
  const Stance drooping = kPrim.Chest({10, 0, 0}).Head({22, 0, 0}).Arms(kClasped);
  const Stance crying = kPrim.Chest({13, 0, 0}).Head({14, 0, 0}).Arms(kOverFace);
  const Stance startled =
      kBraced.Hips({0, -0.025f, -0.06f}, {-3, 0, 0}).Chest({-7, 0, 0}).Right(kAtMouth).Left(kFlung);
  const Stance cowering = kBraced.Hips({0, -0.07f, -0.07f})
                              .Chest({9, 10, 0})
                              .Head({-2, -8, 0})
                              .Right(kAtMouth.Grip(0.7f))
                              .Left(kWarding);
  const Stance bashful = kPrim.Legs({{0.06f, 0, 0}, 0, -6}, {{0.07f, 0, -0.07f}, 22, -14})
                             .Arms(kPraying.Shifted({0, -0.04f, -0.01f}));
  // "Happy" bounces from here: the hips dip by 4 cm, then rise by 3 cm with the feet pitched 25
  // degrees, which gives the legs the extra length while the toes stay down.
  const Stance glad = kPrim.Arms(kCheering).Head({-4, 0, 7});
  const Stance laughing = kPlanted.Right(kAtMouth.Shifted({0.04f, 0.02f, -0.01f}))
                              .Left(kOnHip)
                              .Chest({-13, 0, 0})
                              .Head({-17, 0, 4});
  const Stance looming = kPlanted.Chest({9, 0, 0}).Arms(Swung(8, 12, 14).Grip(0.7f));
  return {
      Sway("Plead", 1.8f, pleading, pleading.Arms(kPraying.Shifted({0, 0.04f, 0.04f})).Head({-15, 0, -4})),
      Repeat("Angry", 2, 0.22f, fuming, fuming.Arms(Swung(-5, 55, 20).Grip(1)).Chest({0, 0, 0}),
             fuming.Chest({12, 0, 0})),
      Sway("Sad", 4.8f, drooping, drooping.Head({26, -12, 4})),
      Repeat("Cry", 3, 0.16f, crying, crying.Chest({17, 0, 0}), crying.Chest({12, 0, 0})),
      Sway("Surprised", 3.2f, startled, startled.Chest({-3, 0, 0}).Left(kOnChest)),
      Tremble("Scared", 1.8f, 0.09f, cowering, cowering.Chest({10, 12, 1}).Head({-2, -11, 0})),
      Sway("Shy", 2.6f, bashful.Chest({5, 9, 0}).Head({15, 10, 7}),
           bashful.Chest({5, -9, 0}).Head({12, -6, -5})),
      Repeat("Happy", 2, 0.22f, glad, glad.Hips({0, -0.04f, 0}),
             glad.Hips({0, 0.03f, 0.02f})
                 .Legs({{0.055f, 0, 0}, 25, 2})
                 .Arms(kCheering.Shifted({0.02f, 0.07f, 0}))),
      Repeat("Giggle", 4, 0.13f, kGiggling, kGigglingHarder, kGiggling),
      Tremble("Laugh", 1.8f, 0.15f, laughing,
              laughing.Chest({-7, 0, 0}).Head({-12, 0, 4}).Hips({0, -0.02f, 0})),
      Sway("Menace", 4.8f, looming.Head({8, 0, 17}), looming.Head({11, 0, -8}).Chest({9, 4, -3})),
  };
}

// "Sit" and "Kneel" move only the head and chest over a fixed lower body, whereas "Wait" shifts
// the weight from one leg to the other.
std::vector<ClipPtr> Pastimes() {
  const Stance texting = kOnLeft.Right(kHoldingPhone).Head({22, 6, 0});
  const Stance calling = kOnRight.Right(kAtEar).Left(kFoldedUnder);
  const Stance reading = kOnLeft.Arms(kHoldingPhone.At({0.11f, 1.02f, 0.24f}).Grip(0.25f));
  const Stance waiting = kOnRight.Arms(kBehindBack);
  const Stance noting =
      kPlanted.Left(kHoldingPhone.At({0.06f, 1, 0.24f}).Wrist({0, -80, 0})).Head({22, -4, 0});
  // While writing, the head keeps the 22 degree bend of `noting`; the rest stance replaces it with
  // 4, so she looks up between bursts. Five strokes at 0.16 s end at 0.35 + 1.6 = 1.95 s, in a
  // clip of 3.75 s.
  const Arm pen = kHoldingPhone.At({0.07f, 1.07f, 0.21f}).Wrist({10, 45, 10}).Grip(0.8f);
  return {
      Sway("Phone", 3.2f, texting, texting.Right(kHoldingPhone.Shifted({0, 0.015f, 0})).Head({20, 5, -3})),
      Sway("Call", 4.2f, calling.Head({0, 8, -8}), calling.Head({6, -10, -6}).Chest({0, -6, -2})),
      Sway("Read", 3.2f, reading.Head({24, -7, 0}), reading.Head({25, 7, 0})),
      Loop("Wait", 8,
           {{0, waiting},
            {1.5f, waiting.Head({-3, 38, 0})},
            {3, waiting.Head({-3, 34, 0})},
            {4.6f, kOnLeft.Arms(kBehindBack).Head({0, -30, 0})},
            {6.4f, kOnLeft.Arms(kBehindBack)}}),
      Loop("Sit", 8,
           {{0, kSeated},
            {2.5f, kSeated.Head({9, 0, 3})},
            {4.5f, kSeated.Head({0, 16, -3})},
            {6.5f, kSeated}}),
      Sway("Kneel", 4, kSunk.Chest({20, 0, 0}).Head({16, 10, 0}), kSunk.Chest({24, 0, 0}).Head({14, -10, 0})),
      Repeat("TakeNotes", 5, 0.16f, noting.Right(pen).Head({4, 0, 0}), noting.Right(pen),
             noting.Right(pen.Shifted({0.025f, 0, 0.01f}))),
  };
}

// The chats last 7.3, 8.9 and 6.7 s, so people who start different ones together drift out of step
// instead of repeating the same exchange.
ClipPtr ChatTelling() {
  return Loop("ChatTelling", 7.3f,
              {{0, kTelling},
               {0.5f, kStressing},
               {1.1f, kTelling},
               {1.9f, kSpreading},
               {2.5f, kSpreading.Arms(kOffering).Head({5, 12, 0})},
               {3.6f, kOnRight.Left(kOnHip).Head({0, -12, 4})},
               {5.2f, kOnRight.Left(kOnHip).Head({6, -10, 4})},
               {6.2f, kTelling.Head({-3, 10, -4})},
               {6.7f, kStressing}});
}

// Two nods, at 1.5 and 2.1 s, then a short reply from 5.3 s that borrows the teller's stances. It
// ends as it begins, so she is still from 7.8 s, over the seam, until 1.2 s into the next round.
ClipPtr ChatListening() {
  const Stance nod = kAttentive.Head({13, 0, 4});
  return Loop("ChatListening", 8.9f,
              {{0, kAttentive},
               {1.2f, kAttentive},
               {1.5f, nod},
               {1.8f, kAttentive},
               {2.1f, nod},
               {2.5f, kAttentive},
               {4.4f, kAttentive.Head({0, 15, 3})},
               {5.3f, kTelling},
               {5.9f, kStressing},
               {6.6f, kTelling},
               {7.8f, kAttentive}});
}

ClipPtr ChatLaughing() {
  const Stance easy = kOnLeft.Left(kOnHip).Head({0, -10, -4});
  StanceKeys keys{{0, easy}, {1.6f, easy.Head({3, 10, 3})}};
  // Keys are added in order of time: the giggle fills 2.2 to 3.6 s, ten beats of 0.14 s, between
  // the opening keys and those from 4.4 s on. Moving or lengthening it must leave room on both
  // sides.
  Alternate(keys, 2.2f, 3.6f, 0.14f, kGiggling, kGigglingHarder);
  keys.insert(keys.end(),
              {{4.4f, easy.Right(kOffering)}, {5, easy.Right(kStressing.rightArm)}, {5.8f, easy}});
  return Loop("ChatLaughing", 6.7f, keys);
}

}  // namespace

const std::vector<ClipPtr>& AllGestures() {
  // The groups are built once, inside the initialiser. The vector is never changed afterwards, so
  // references to its elements stay good while the program runs.
  static const std::vector<ClipPtr> all = [] {
    std::vector<ClipPtr> gestures;
    for (const auto& group : {Talking(), Feelings(), Pastimes()})
      gestures.insert(gestures.end(), group.begin(), group.end());
    return gestures;
  }();
  return all;
}

// Compares names in turn, exactly and with case, and returns a reference into the shared list. The
// names are also those that Controllers.h gives for the actors' bools, so a renamed clip needs its
// users changed too.
const ClipPtr& Gesture(std::string_view name) {
  for (const ClipPtr& clip : AllGestures()) {
    if (clip->name == name) return clip;
  }
  // Nothing is returned after this, so Fail must not come back.
  Fail("There is no gesture \"" + std::string{name} + "\"");
}

// The order is that of the manners in the header: telling, listening, laughing. Code that picks a
// chat by its place in the list depends on it.
const std::vector<ClipPtr>& Chats() {
  static const std::vector<ClipPtr> chats{ChatTelling(), ChatListening(), ChatLaughing()};
  return chats;
}

}  // namespace content::clips
