/*
 * Builds the hair on a head by turning a HairStyle into a series of calls on a Stylist, which
 * holds the mesh and the two colours. ModelHair lays the cap first and then runs one cut from a
 * table. Each cut starts with a fringe, goes on to the sidelocks and the back, and adds tails,
 * buns, spikes or ornaments if it has them. Bearings are in degrees around the head, with 0 at the
 * face and 180 at the back, so a run from b to 360 - b is the same on both sides.
 */
#include "content/characters/model/Hair.h"

#include "content/characters/model/Stylist.h"

namespace content {
namespace {

// The entries run from one side of the forehead to the other in rising order, as in the other
// fringes. The second number swings between negative and positive, which keeps the edge uneven.
void SoftFringe(Stylist& hair) {
  hair.Fringe({{-47, -0.012f, -8},
               {-26, 0.016f, -6},
               {-4, -0.014f, 6},
               {17, 0.014f, 8},
               {34, 0.018f, 8},
               {49, -0.012f, 8}});
}

// Each entry has a mirror image across 0, such as -30 and 30, and the last number is 0 throughout,
// so the edge is even and symmetrical.
void BluntFringe(Stylist& hair) {
  hair.Fringe({{-46, 0.002f, 0},
               {-30, 0.010f, 0},
               {-15, 0.008f, 0},
               {0, 0.004f, 0},
               {15, 0.008f, 0},
               {30, 0.010f, 0},
               {46, 0.002f, 0}},
              0.05f);
}

void SweptFringe(Stylist& hair) {
  hair.Fringe({{-52, -0.012f, -14}, {-38, 0.026f, -8}, {2, -0.008f, 28}, {27, 0.012f, 36}, {50, -0.006f, 40}},
              0.056f);
}

// The last number changes sign near the middle, from -24 at -30 to 24 at 30, so the two halves
// fall away from each other.
void PartedFringe(Stylist& hair) {
  hair.Fringe({{-50, -0.016f, -26}, {-30, 0.016f, -24}, {1, 0.002f, 3}, {30, 0.016f, 24}, {50, -0.016f, 26}},
              0.05f);
}

// The back of a head whose hair is tied up.
void Gathered(Stylist& hair) {
  // The locks run round the back from 88 to 272, which is 360 - 88, and so leave the face to the
  // fringe and the sidelocks.
  hair.Locks({.bearing = 88, .tipY = -0.06f, .width = 0.085f, .flick = -0.022f, .volume = 0.003f}, 272, 6);
}

void Ponytail(Stylist& hair) {
  SoftFringe(hair);
  hair.Sidelocks(-0.135f);
  Gathered(hair);
  // The path stays on the midline, with x at 0. It rises behind the head from 0.085 to 0.115 and
  // then drops to -0.36.
  hair.Tail({{0, 0.085f, -0.09f},
             {0, 0.115f, -0.155f},
             {0, 0.06f, -0.21f},
             {0, -0.06f, -0.215f},
             {0, -0.2f, -0.185f},
             {0, -0.36f, -0.2f}},
            0.054f, Sway::kBack);
  hair.Bow({0, 0.135f, -0.105f}, {0, 0.35f, -1}, 0.088f);
  hair.Cowlick();
}

void SideBunch(Stylist& hair, float side, float radius) {
  // Only x is flipped, so side has to be 1 or -1; another value would also stretch the bunch
  // sideways. The points below are written for the +x side.
  const Vec3 mirror{side, 1, 1};
  hair.Tail({Vec3{0.09f, 0.085f, -0.035f} * mirror, Vec3{0.15f, 0.1f, -0.045f} * mirror,
             Vec3{0.19f, 0.03f, -0.055f} * mirror, Vec3{0.195f, -0.09f, -0.07f} * mirror,
             Vec3{0.175f, -0.21f, -0.1f} * mirror, Vec3{0.2f, -0.34f, -0.12f} * mirror},
            radius, Stylist::SwayOf(side));
  // The band sits between the first two points of the tail, at x = 0.113 between 0.09 and 0.15,
  // and has to move with them if the path changes.
  hair.Band(Vec3{0.113f, 0.093f, -0.038f} * mirror, Vec3{1, 0.45f, -0.1f} * mirror, 0.036f);
}

void TwinTails(Stylist& hair) {
  SoftFringe(hair);
  hair.Sidelocks(-0.1f);
  Gathered(hair);
  for (const float side : kSides) SideBunch(hair, side, 0.045f);
  hair.Flower(-52, 36);
}

void SideTail(Stylist& hair) {
  SweptFringe(hair);
  hair.Sidelocks(-0.11f);
  Gathered(hair);
  // A lone bunch gets a larger radius, 0.052, than each of the pair in TwinTails, 0.045.
  SideBunch(hair, -1, 0.052f);
  hair.Clip(48, 26);
}

// Over the ears, stopping short of the shoulders.
void Temples(Stylist& hair, float tipY, float flick) {
  for (const float side : kSides) {
    hair.Lock({.bearing = 84 * side, .tipY = tipY, .width = 0.064f, .flick = flick, .volume = 0.008f});
  }
}

// Long hair that falls down her back: the outer locks start over the ears and drift back, so that they hang
// behind the shoulders rather than on them.
void BackLocks(Stylist& hair, Stylist::Fall fall, float ragged) {
  // kRoot and kInnermost are bearings, and kDrift is the turn between a lock's root and its tip.
  constexpr float kRoot = 106, kDrift = 32, kInnermost = 174;
  for (const float side : kSides) {
    // fall is a copy, so these changes stay in here. Sway, sweep and bearing are set anew for each
    // side, and whatever the caller put in them is lost; the other fields pass through.
    fall.sway = side < 0 ? Sway::kBackLeft : Sway::kBackRight;
    fall.sweep = kDrift * side;
    // For side 1 this gives 138, which less the sweep of 32 puts the root at 106. For side -1 it
    // gives 222, and the root is at 254, the mirror image. The innermost locks come to 174 and
    // 186, on either side of the middle of the back.
    fall.bearing = 180 - (180 - kRoot - kDrift) * side;
    hair.Locks(fall, 180 - (180 - kInnermost) * side, 4, ragged);
  }
}

void Long(Stylist& hair) {
  BluntFringe(hair);
  hair.Sidelocks(-0.15f, 0.042f);
  Temples(hair, -0.15f, -0.008f);
  BackLocks(hair, {.tipY = -0.46f, .width = 0.075f}, 0.03f);
  hair.Headband();
}

void Waves(Stylist& hair) {
  PartedFringe(hair);
  hair.Sidelocks(-0.16f, 0.042f);
  Temples(hair, -0.15f, 0.03f);
  BackLocks(hair, {.tipY = -0.36f, .width = 0.082f, .flick = 0.02f, .volume = 0.01f, .wave = 0.022f}, 0.04f);
  hair.Bow(Stylist::Scalp(62, 42, 0.026f), {0.8f, 0.5f, 0.6f}, 0.05f);
}

void Bob(Stylist& hair) {
  BluntFringe(hair);
  hair.Sidelocks(-0.125f, 0.046f);
  // Unlike Long, this needs no BackLocks, since the locks end at -0.13 and are one run from 82 to
  // 278.
  hair.Locks({.bearing = 82, .tipY = -0.13f, .width = 0.07f, .flick = -0.026f, .volume = 0.013f}, 278, 10,
             0.008f);
  hair.Clip(-46, 24);
}

void Braids(Stylist& hair) {
  PartedFringe(hair);
  hair.Sidelocks(-0.08f);
  Gathered(hair);
  for (const float side : kSides) {
    hair.Braid({0.085f * side, -0.03f, -0.07f}, {0.105f * side, -0.4f, -0.135f}, Stylist::SwayOf(side));
  }
}

void Buns(Stylist& hair) {
  BluntFringe(hair);
  hair.Sidelocks(-0.14f, 0.03f);
  Gathered(hair);
  for (const float side : kSides) hair.Bun(Stylist::Scalp(105 * side, 44, 0.036f), 0.05f);
}

void TopKnot(Stylist& hair) {
  PartedFringe(hair);
  hair.Sidelocks(-0.12f, 0.028f);
  Gathered(hair);
  hair.Bun(Stylist::Scalp(180, 54, 0.04f), 0.06f);
}

void Pixie(Stylist& hair) {
  SweptFringe(hair);
  hair.Sidelocks(-0.09f);
  hair.Locks({.bearing = 84, .tipY = -0.1f, .width = 0.066f, .flick = 0.02f}, 276, 9, 0.028f);
  hair.Clip(-48, 28);
  hair.Cowlick();
}

// Short at the back and sides, clear of the ears.
void ShortBack(Stylist& hair, float flick) {
  hair.Sidelocks(-0.058f, 0.03f);
  for (const float side : kSides) {
    hair.Lock(
        {.bearing = 88 * side, .tipY = -0.022f, .width = 0.066f, .flick = flick + 0.012f, .volume = 0.008f});
  }
  hair.Locks({.bearing = 114, .tipY = -0.088f, .width = 0.062f, .flick = flick - 0.018f}, 246, 7, 0.018f);
}

void Tidy(Stylist& hair) {
  hair.Fringe({{-48, -0.004f, -14},
               {-27, 0.014f, -14},
               {-3, -0.016f, -10},
               {14, 0.012f, 4},
               {33, 0.018f, 12},
               {50, -0.004f, 12}});
  ShortBack(hair, 0.008f);
  hair.Spike(170, 62, {0.02f, 0.035f, -0.05f}, 0.04f);
  hair.Spike(-130, 60, {-0.045f, 0.022f, -0.035f}, 0.04f);
}

void Spiky(Stylist& hair) {
  hair.Fringe({{-42, 0.016f, -14}, {-16, 0.022f, -10}, {6, 0.004f, 10}, {38, 0.02f, 16}});
  ShortBack(hair, 0.014f);
  // This makes a ring of eight spikes, at 20, 65 and so on up to 335. They reach further out
  // (0.05) than up (0.04), and lean back a little.
  for (int bearing = 20; bearing < 360; bearing += 45) {
    hair.Spike(bearing, 44, Bearing(bearing) * 0.05f + Vec3{0, 0.04f, -0.015f});
  }
  // Three more stand higher on the crown, at 0, 120 and 240, and point more up (0.06) than out
  // (0.03).
  for (int bearing = 0; bearing < 360; bearing += 120) {
    hair.Spike(bearing, 72, Bearing(bearing) * 0.03f + Vec3{0, 0.06f, -0.015f});
  }
}

void Swept(Stylist& hair) {
  SweptFringe(hair);
  ShortBack(hair, 0);
}

void Mop(Stylist& hair) {
  SoftFringe(hair);
  hair.Sidelocks(-0.075f, 0.042f);
  hair.Locks({.bearing = 82, .tipY = -0.085f, .width = 0.07f, .flick = 0.016f, .volume = 0.012f}, 278, 9,
             0.026f);
  hair.Cowlick();
}

void Crop(Stylist& hair) {
  hair.Fringe({{-48, 0.026f, -6}, {-26, 0.04f, -4}, {-3, 0.034f, 4}, {22, 0.04f, 6}, {46, 0.026f, 6}},
              0.052f);
  ShortBack(hair, -0.008f);
}

// In the order of HairStyle.
constexpr void (*kCuts[])(Stylist&) = {Ponytail, TwinTails, Long, Bob,   Braids, Buns, SideTail, Waves,
                                       Pixie,    TopKnot,   Tidy, Spiky, Swept,  Mop,  Crop};

}  // namespace

void ModelHair(MeshBuilder& mesh, HairStyle style, const Color& color, const Color& accent) {
  Stylist stylist{mesh, color, accent};
  stylist.Cap();
  // The style's value is the index, so a style added to or moved within HairStyle needs the same
  // change in kCuts.
  kCuts[static_cast<int>(style)](stylist);
}

}  // namespace content
