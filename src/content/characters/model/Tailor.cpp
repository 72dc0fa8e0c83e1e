// The garments that cover the trunk and the limbs.
#include "content/characters/model/Tailor.h"

#include <cmath>

#include "content/Palette.h"

namespace content {
namespace {

constexpr int kTrunkCorners = 12, kLimbCorners = 7;
// Metres down the arm from the shoulder, the same measure as a sleeve joint's `at`.
constexpr float kElbow = 0.24f, kWrist = 0.46f;

// Each hull is built on first use and lasts for the rest of the program, so the reference stays
// valid. The slices run upward, as Hull needs: at 0.91 the girl's half width is midway between
// 0.128 and 0.104, or 0.116.
const Hull& TrunkOf(Figure figure) {
  static const Hull girl{{{0.74f, 0.136f, 0.076f, -0.080f},
                          {0.86f, 0.128f, 0.082f, -0.086f},
                          {0.96f, 0.104f, 0.072f, -0.070f},
                          {1.06f, 0.113f, 0.084f, -0.072f},
                          {1.13f, 0.117f, 0.085f, -0.074f},
                          {1.19f, 0.122f, 0.066f, -0.070f},
                          {Tailor::kShoulderY, 0.114f, 0.044f, -0.056f},
                          {1.256f, 0.036f, 0.028f, -0.040f}},
                         2.3f};
  static const Hull boy{{{0.74f, 0.140f, 0.078f, -0.082f},
                         {0.86f, 0.132f, 0.084f, -0.088f},
                         {0.96f, 0.122f, 0.082f, -0.078f},
                         {1.06f, 0.128f, 0.086f, -0.080f},
                         {1.13f, 0.138f, 0.086f, -0.082f},
                         {1.19f, 0.146f, 0.072f, -0.076f},
                         {Tailor::kShoulderY, 0.138f, 0.050f, -0.060f},
                         {1.26f, 0.040f, 0.032f, -0.044f}},
                        2.5f};
  return figure == Figure::kBoy ? boy : girl;
}

// The bone on that side, given the left one and the right one.
int Sided(float side, Bone left, Bone right) { return Index(side < 0 ? left : right); }

// Relies on the arm, forearm and hand bones being numbered in a row. The limits 0.1 and 0.35 lie
// where one bone has the full weight in both formulas, so moving a blend across them would make
// the skin jump. At the elbow, 0.24, the two bones share equally.
Skin ArmSkin(float side, float along) {
  const int upper = Sided(side, Bone::kLeftArm, Bone::kRightArm), fore = upper + 1, hand = upper + 2;
  if (along < 0.1f) return Skin::Between(Index(Bone::kSpine2), upper, Ramp(-0.06f, 0.03f, along));
  if (along < 0.35f) return Skin::Between(upper, fore, Ramp(kElbow - 0.045f, kElbow + 0.045f, along));
  return Skin::Between(fore, hand, Ramp(kWrist - 0.02f, kWrist + 0.02f, along));
}

Skin LegSkin(float side, float y) {
  const int thigh = Sided(side, Bone::kLeftUpLeg, Bone::kRightUpLeg), shin = thigh + 1, foot = thigh + 2;
  if (y > 0.6f) return Skin::Between(Index(Bone::kHips), thigh, Ramp(0.88f, 0.72f, y));
  if (y > 0.25f) return Skin::Between(thigh, shin, Ramp(0.49f, 0.39f, y));
  return Skin::Between(shin, foot, Ramp(0.11f, 0.05f, y));
}

// The skirt's bell, from its hem to the waist.
const Hull& SkirtBell() {
  // The top slice is narrower than either trunk at 0.96, so the skirt's upper edge is tucked
  // inside the body.
  static const Hull bell{{{kSkirtHemY, 0.2f, 0.132f, -0.136f},
                          {0.76f, 0.158f, 0.104f, -0.112f},
                          {kSkirtTopY, 0.128f, 0.083f, -0.087f},
                          {0.96f, 0.096f, 0.064f, -0.062f}},
                         2.3f};
  return bell;
}

// Below the waist each point hangs from the two panels that it lies between, and below the bend from their
// hems.
Skin SkirtSkin(float bearing, float y) {
  if (y > kSkirtTopY) return TrunkSkin(y);
  constexpr float kPanelDegrees = 360.0f / kSkirtPanels, kBend = 0.04f;
  // Adding 720 keeps the angle positive, because fmod keeps the sign of its input. The whole part
  // is the panel before the point, and the fraction is how far it is toward the next one.
  const float along = std::fmod(bearing - SkirtBearing(0) + 720, 360) / kPanelDegrees;
  const int first = static_cast<int>(along) % kSkirtPanels, second = (first + 1) % kSkirtPanels;
  const float between = along - std::floor(along);
  const auto bone = [](Bone of) { return static_cast<std::uint8_t>(Index(of)); };
  // This limit must stay below 0.8, where the panels have taken over fully from the hips. Only
  // then do the weights agree on both sides of it.
  if (y > kSkirtBendY + kBend) {
    const float onPanels = Ramp(kSkirtTopY, 0.8f, y);
    return {{bone(Bone::kHips), bone(SkirtPanel(first)), bone(SkirtPanel(second)), 0},
            {1 - onPanels, onPanels * (1 - between), onPanels * between, 0}};
  }
  // Two panels and two hems fill all four places, which leaves none for the hips. A quarter of the
  // way between panels and halfway through the bend, the weights are 0.375, 0.125, 0.375 and
  // 0.125.
  const float onHems = Ramp(kSkirtBendY + kBend, kSkirtBendY - kBend, y);
  return {{bone(SkirtPanel(first)), bone(SkirtPanel(second)), bone(SkirtHem(first)), bone(SkirtHem(second))},
          {(1 - onHems) * (1 - between), (1 - onHems) * between, onHems * (1 - between), onHems * between}};
}

// From a space whose y runs down the arm from the shoulder and whose x points away from the body.
Vec3 AlongArm(float side, const Vec3& point) {
  // Both arms are worked out on the right one, at +x, and `side` then mirrors the point. That
  // reverses the order around a ring on the left, which AddTube settles by itself.
  constexpr Vec3 kShoulder = RestPosition(Bone::kRightArm);
  const Vec3 down = Normalized(RestOffset(Bone::kRightForeArm)), out{-down.y, down.x, 0};
  return (kShoulder + out * point.x + down * point.y + kForward * point.z) * Vec3{side, 1, 1};
}

// The whole ring shares one skin, so it moves as a rigid hoop and the arm bends between rings. The
// first radius is measured away from the body, the second from front to back.
std::vector<Vertex> ArmRing(float side, const Vec3& centre, const Vec2& radii, int corners,
                            const Skin& skin) {
  std::vector<Vertex> ring;
  for (int corner = 0; corner < corners; ++corner) {
    const Vec3 out = Bearing(360.0f * corner / corners) * Vec3{radii.x, 0, radii.y};
    ring.push_back({.position = AlongArm(side, centre + out), .skin = skin});
  }
  return ring;
}

}  // namespace

Vec3 SkirtPoint(float bearing, float y, float lift) { return SkirtBell().Around(bearing, y, lift); }

// At a height of 1 both halves give the spine the full weight, so they join smoothly.
Skin TrunkSkin(float y) {
  return y < 1 ? Skin::Between(Index(Bone::kHips), Index(Bone::kSpine), Ramp(0.88f, 1, y))
               : Skin::Between(Index(Bone::kSpine), Index(Bone::kSpine2), Ramp(1, 1.13f, y));
}

// The girth thickens the arms, neck, stockings and shoes of a boy; the trunk has its own hull for
// that.
Tailor::Tailor(MeshBuilder& mesh, Figure figure, const Color& skin)
    : _mesh(mesh), _trunk(TrunkOf(figure)), _girth(figure == Figure::kBoy ? 1.1f : 1), _skin(skin) {}

std::vector<Vertex> Tailor::TrunkRing(float y, float lift) const {
  std::vector<Vertex> ring;
  for (int corner = 0; corner < kTrunkCorners; ++corner) {
    ring.push_back(
        {.position = _trunk.Around(360.0f * corner / kTrunkCorners, y, lift), .skin = TrunkSkin(y)});
  }
  return ring;
}

void Tailor::Top(const Color& cloth, const Color& yoke, float hemY) {
  // Cloth that reaches below the waist stands 16 mm off the body at its hem, to clear what is worn
  // beneath.
  const float flare = hemY < kWaistY ? 0.016f : 0;
  // Two rings at the same height: the first lies 1 cm inside the body and gives the hem an
  // underside, so that nobody can see up into the hollow.
  Grid rings{TrunkRing(hemY, -0.01f), TrunkRing(hemY, flare)};
  for (const Slice& slice : _trunk.Slices()) {
    if (slice.y > hemY) rings.push_back(TrunkRing(slice.y, slice.y < kWaistY ? flare * 0.8f : 0));
  }
  // Patches are numbered by their upper end's predecessor, so the last row is two less than the
  // number of rings. With a hem at 0.8, nine rings give rows 0 to 7, and the yoke is row 7, from
  // the shoulders to the neck.
  const int yokeRow = static_cast<int>(rings.size()) - 2;
  AddTube(_mesh, rings, [&](int row, int) { return row == yokeRow ? yoke : cloth; });

  // The head shades the top of the neck.
  Grid neck;
  // The lowest ring sits below the trunk's top and follows the spine alone, so the collar hides
  // the neck's base and moves with it.
  for (const float y : {1.235f, 1.275f, 1.335f}) {
    const Skin skin = Skin::Between(Index(y < 1.3f ? Bone::kSpine2 : Bone::kHead), Index(Bone::kNeck),
                                    y < 1.25f ? 0 : 0.6f);
    std::vector<Vertex>& ring = neck.emplace_back();
    for (int corner = 0; corner < kLimbCorners; ++corner) {
      const Vec3 out = Bearing(360.0f * corner / kLimbCorners) * (y < 1.25f ? 0.036f : 0.029f) * _girth;
      ring.push_back(
          {.position = Vec3{0, y, -0.005f} + out, .color = y < 1.25f ? kWhite : Rgb(0xF0D2D0), .skin = skin});
    }
  }
  AddTube(_mesh, neck, Solid(_skin));
}

void Tailor::Arms(const std::vector<Joint>& joints) {
  for (const float side : kSides) {
    Grid rings;
    for (const Joint& joint : joints) {
      // The top of the sleeve leans in to meet the shoulder.
      const float lean = -0.026f * Ramp(0.035f, -0.03f, joint.at) +
                         (0.13f * (_girth - 1) - 0.014f) * Ramp(0.22f, 0, joint.at);
      rings.push_back(ArmRing(side, {lean, joint.at, 0}, Vec2{joint.radius * _girth}, kLimbCorners,
                              ArmSkin(side, joint.at)));
    }
    // A joint's colour covers the stretch down to the next joint, so the last joint's colour never
    // shows.
    AddTube(_mesh, rings, [&](int row, int) { return joints[row].color; });
    Hand(side);
  }
}

void Tailor::Hand(float side) {
  constexpr int kPalmCorners = 6, kFingerCorners = 3;
  constexpr float kKnuckles = kWrist + 0.066f;
  const int hand = Sided(side, Bone::kLeftHand, Bone::kRightHand), fingers = hand + 1;
  const int tips = Sided(side, Bone::kLeftFingerTips, Bone::kRightFingerTips);
  const auto pen = _mesh.At(Vec3{0});
  _mesh.Outline(0.5f);
  // The palm starts 2 cm above the wrist, inside the cuff or the bare forearm, so no gap opens
  // there. It is thin sideways and broad from front to back, and its last ring has no thickness,
  // which closes it.
  AddTube(
      _mesh,
      {ArmRing(side, {0, kWrist - 0.02f, 0}, {0.017f, 0.019f}, kPalmCorners, ArmSkin(side, kWrist - 0.02f)),
       ArmRing(side, {0, kWrist + 0.026f, 0}, {0.016f, 0.031f}, kPalmCorners, Skin::Of(hand)),
       ArmRing(side, {0, kKnuckles, 0}, {0.011f, 0.034f}, kPalmCorners, Skin::Of(hand)),
       ArmRing(side, {-0.002f, kKnuckles + 0.012f, 0}, {0, 0.022f}, kPalmCorners, Skin::Of(hand))},
      Solid(_skin));

  // A digit bends at its root with `bone` and, a little less than halfway along, with `far`.
  const auto digit = [&](const Vec3& root, const Vec3& reach, float radius, int bone, int far) {
    // Curls the digit toward the body, more so toward its tip.
    const Vec3 curl{-0.01f, 0, 0};
    AddTube(_mesh,
            {ArmRing(side, root, Vec2{radius}, kFingerCorners, Skin::Between(hand, bone, 0.3f)),
             ArmRing(side, root + reach * 0.45f + curl * 0.2f, Vec2{radius * 0.95f}, kFingerCorners,
                     Skin::Between(bone, far, 0.5f)),
             ArmRing(side, root + reach * 0.85f + curl * 0.7f, Vec2{radius * 0.85f}, kFingerCorners,
                     Skin::Of(far)),
             ArmRing(side, root + reach + curl, Vec2{0}, kFingerCorners, Skin::Of(far))},
            Solid(_skin));
  };
  // Where across the hand each finger starts, and its length.
  constexpr Vec2 kFingers[] = {{0.023f, 0.06f}, {0.007f, 0.066f}, {-0.009f, 0.061f}, {-0.025f, 0.05f}};
  for (const Vec2& finger : kFingers) {
    // Fingers start 8 mm behind the knuckles, to be rooted in the palm, and fan out by a fifth of
    // their distance from the middle.
    digit({0, kKnuckles - 0.008f, finger.x}, {0, finger.y, finger.x * 0.2f}, 0.0105f, fingers, tips);
  }
  // The thumb reaches forward as well as down. Both its bones are the hand, so it keeps still
  // while the fingers bend.
  digit({-0.004f, kWrist + 0.014f, 0.016f}, {0, 0.05f, 0.034f}, 0.014f, hand, hand);
}

void Tailor::LongSleeves(const Color& cloth, const Color& cuff, float cuffRadius) {
  // A wide cuff widens the forearm with it: 0.05 gives 0.04, while 0.04 would give 0.032 and is
  // held at 0.034.
  const float forearm = std::max(0.034f, cuffRadius * 0.8f);
  // The last two joints share a height, and the smaller one turns the cuff inward to meet the
  // wrist. The joints on either side of the elbow each follow almost a single bone, which leaves
  // the bend between them.
  Arms({{-0.03f, 0.012f, cloth},
        {-0.016f, 0.038f, cloth},
        {0.035f, 0.041f, cloth},
        {kElbow - 0.04f, 0.033f, cloth},
        {kElbow + 0.04f, forearm, cloth},
        {kWrist - 0.05f, cuffRadius, cuff},
        {kWrist - 0.008f, cuffRadius * 0.94f, cuff},
        {kWrist - 0.008f, 0.012f, cuff}});
}

void Tailor::ShortSleeves(const Color& cloth, const Color& trim) {
  // The joint at 0.14 steps back up inside the sleeve, which gives the trim an edge with
  // thickness. The bare arm starts from there, in the skin's colour.
  Arms({{-0.03f, 0.012f, cloth},
        {-0.016f, 0.039f, cloth},
        {0.035f, 0.048f, cloth},
        {0.12f, 0.047f, trim},
        {0.145f, 0.045f, trim},
        {0.14f, 0.03f, _skin},
        {kElbow - 0.03f, 0.027f, _skin},
        {kElbow + 0.045f, 0.028f, _skin},
        {kWrist - 0.01f, 0.018f, _skin}});
}

void Tailor::Legs(const std::vector<Joint>& joints, const Color* stripe) {
  // The outer face is narrow, to carry a stripe.
  constexpr float kBearings[] = {80, 100, 150, 205, 270, 335, 30};
  for (const float side : kSides) {
    Grid rings;
    for (const Joint& joint : joints) {
      // The legs draw 14 mm closer together between 0.5 and 0.85, where they enter the trunk.
      const float x = RestPosition(Bone::kRightLeg).x - 0.014f * Ramp(0.5f, 0.85f, joint.at);
      std::vector<Vertex>& ring = rings.emplace_back();
      for (const float bearing : kBearings) {
        const Vec3 point = Vec3{x, joint.at, 0} + Bearing(bearing) * Vec3{1, 0, 1.1f} * joint.radius;
        // The left leg mirrors the right one, so column 0 is the outer face on both.
        ring.push_back({.position = point * Vec3{side, 1, 1}, .skin = LegSkin(side, joint.at)});
      }
    }
    AddTube(_mesh, rings,
            [&](int row, int column) { return stripe && column == 0 ? *stripe : joints[row].color; });
  }
}

void Tailor::Stockings(const Color& socks, float topY) {
  constexpr Color kShorts = palette::kInk;
  constexpr Vec2 kProfile[] = {
      {0.475f, 0.045f}, {0.41f, 0.042f}, {0.32f, 0.046f}, {0.14f, 0.029f}, {0.05f, 0.029f}};
  std::vector<Joint> joints{{0.6f, 0.05f, kShorts}};
  for (const Vec2& ring : kProfile) {
    // Copied, because push_back may move the joints and leave a reference dangling.
    const Joint above = joints.back();
    // Adds a ring exactly where bare skin gives way to the sock. With a top at 0.36, the profile
    // goes from 0.41 to 0.32, so a ring is put in at 0.36, 2 mm wider than the leg there. A top of
    // 0.475 or more needs none, since the sock then begins right under the shorts.
    if (above.color == _skin && ring.x < topY) {
      joints.push_back({topY, Lerp(above.radius, ring.y, Ramp(above.at, ring.x, topY)) + 0.002f, socks});
    }
    joints.push_back({ring.x, ring.y * _girth, ring.x > topY ? _skin : socks});
  }
  Legs(joints);
}

void Tailor::Trousers(const Color& cloth, const Color& stripe, float hemY) {
  // The seat of the trousers. Its lowest ring is drawn 7 cm inward, which closes the trunk between
  // the legs.
  AddTube(
      _mesh,
      {TrunkRing(0.75f, -0.07f), TrunkRing(0.79f, -0.008f), TrunkRing(0.86f, 0), TrunkRing(0.96f, 0.002f)},
      Solid(cloth));
  std::vector<Joint> joints{{0.87f, 0.062f, cloth}, {0.76f, 0.076f, cloth}, {0.62f, 0.068f, cloth}};
  // Only trousers that pass the knee get these two rings, one on each side of the bend. The same
  // limit chooses the narrower hem below.
  if (hemY < 0.39f) joints.insert(joints.end(), {{0.48f, 0.058f, cloth}, {0.4f, 0.055f, cloth}});
  joints.push_back({hemY, hemY < 0.39f ? 0.047f : 0.064f, cloth});
  // Turned up 1 cm inside the leg, so that the hem looks thick and the opening is mostly closed.
  joints.push_back({hemY + 0.01f, 0.02f, cloth});
  Legs(joints, &stripe);
}

void Tailor::Skirt(const Pattern& pattern, bool pleated) {
  // An even number, because the folds alternate and column 23 must differ from column 0 where the
  // ring closes.
  constexpr int kColumns = 24;
  constexpr float kHeights[] = {0.96f, kSkirtTopY, 0.76f, 0.66f, kSkirtBendY, 0.495f, 0.477f, kSkirtHemY};
  // The lining closes the skirt from below, up to the thighs, where it moves with them.
  constexpr float kLiningY = 0.53f, kLiningHalfWidth = 0.06f;
  Grid rings;
  Grid lining(2);
  for (const float y : kHeights) {
    std::vector<Vertex>& ring = rings.emplace_back();
    for (int column = 0; column < kColumns; ++column) {
      // Folds are absent at 0.9 and full from 0.5 down. At 0.7, a pleat is half as deep, 4 mm out
      // or in.
      const float fold = (pleated ? 0.008f : 0.004f) * Ramp(0.9f, 0.5f, y) * (column % 2 == 0 ? 1 : -1);
      const float bearing = 360.0f * column / kColumns;
      ring.push_back({.position = SkirtPoint(bearing, y, fold), .skin = SkirtSkin(bearing, y)});
    }
  }
  // Shading every second patch darkens the same flank of each pleat.
  AddTube(_mesh, rings, [&](int row, int column) {
    return palette::Shaded(pattern(row, column), pleated && column % 2 == 1 ? 0.86f : 1);
  });

  // The hem's first point is repeated at the end, because AddSheet does not close its rows.
  for (int column = 0; column <= kColumns; ++column) {
    lining[0].push_back(rings.back()[column % kColumns]);
    lining[1].push_back(lining[0].back());
    // Draws the hem in to a line across the body, no wider than 6 cm to each side. Points on the
    // left follow the left thigh, points on the right follow the right, and those between share
    // both.
    const float side = glm::clamp(lining[0].back().position.x, -kLiningHalfWidth, kLiningHalfWidth);
    lining[1].back().position = {side, kLiningY, 0};
    lining[1].back().skin = Skin::Between(Index(Bone::kLeftUpLeg), Index(Bone::kRightUpLeg),
                                          Ramp(-kLiningHalfWidth, kLiningHalfWidth, side));
    lining[0].back().outline = lining[1].back().outline = 0;
  }
  AddSheet(_mesh, lining, -kUp, Solid(palette::Shaded(pattern(0, 0), 0.5f)));
}

// Shoes are carried by the foot bone alone, so they do not bend. Each ring is an upright section
// of six points, and the first and last have no width, which closes the heel and the toe to an
// edge.
void Tailor::Shoes(const Color& upper, const Color& sole) {
  // Along the foot: z, half the width, and the height.
  constexpr Vec3 kLast[] = {{-0.05f, 0, 0.06f},       {-0.04f, 0.03f, 0.08f},   {0.025f, 0.038f, 0.088f},
                            {0.075f, 0.042f, 0.058f}, {0.125f, 0.032f, 0.044f}, {0.142f, 0, 0.026f}};
  constexpr float kSole = 0.016f;
  for (const float side : kSides) {
    const Skin skin = Skin::Of(Sided(side, Bone::kLeftFoot, Bone::kRightFoot));
    Grid rings;
    for (const Vec3& last : kLast) {
      const float half = last.y * _girth;
      std::vector<Vertex>& ring = rings.emplace_back();
      for (const Vec2& point : {Vec2{half, kSole},
                                {half, 0},
                                {-half, 0},
                                {-half, kSole},
                                {-half * 0.68f, last.z},
                                {half * 0.68f, last.z}}) {
        ring.push_back(
            {.position = {RestPosition(Bone::kRightFoot).x * side + point.x, point.y, last.x}, .skin = skin});
      }
    }
    // Faces 0 to 2 are one side, the bottom and the other side of the sole; the remaining three
    // are the upper.
    AddTube(_mesh, rings, [&](int, int face) { return face < 3 ? sole : upper; });
  }
}

}  // namespace content
