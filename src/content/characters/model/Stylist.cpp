/*
 * Builds hair and its ornaments around the centre of the head. Scalp turns a bearing and an
 * elevation into a point, HairVertex gives a point its colour and bone weights, and Strand or
 * AddTube joins such points into a surface. Fringe, Sidelocks and Locks only fill in a Fall and
 * leave the path to Lock, which hands its steps to Strand. Hair vertices carry the hair colour
 * themselves, so the patterns laid over them are shades of white; Braid alone does it the other
 * way round.
 */
#include "content/characters/model/Stylist.h"

#include <cmath>

#include "content/Palette.h"
#include "content/characters/model/Hair.h"

namespace content {
namespace {

constexpr Vec3 kScalpCentre{0, 0.012f, -0.004f};
constexpr Vec3 kScalpRadii{0.116f, 0.116f, 0.119f};

// Bones are numbered by their place in kHairBones, and Sway's values are cast to those numbers.
// Sway skips 4 because only kBack passes on to that bone, below -0.16. At that height both
// formulas give kBack's own bone the full weight, so the skin does not jump.
Skin SkinOf(Sway sway, float y) {
  constexpr int kBackTip = 4;
  static_assert(kHairBones[kBackTip] == Bone::kHairBackTip);
  const int bone = static_cast<int>(sway);
  if (sway == Sway::kBack && y < -0.16f) return Skin::Between(bone, kBackTip, Ramp(-0.16f, -0.3f, y));
  // Tails at the sides are tied close to the scalp, and swing only below the tie.
  const bool side = sway == Sway::kLeft || sway == Sway::kRight;
  return Skin::Between(0, bone, side ? Ramp(-0.06f, -0.16f, y) : Ramp(0.03f, -0.1f, y));
}

// Degrees of elevation: high on the forehead, clear of the ears, and low on the nape.
float Hairline(float bearing) {
  // At 60 degrees the first ramp is 20 / 35, so the hairline is 26 - 24, or 2 degrees. It has
  // dropped to -16 at 75 degrees, and to -52 from 125 on. Both sides of the head are alike.
  const float fromFront = std::abs(DeltaAngle(0, bearing));
  return 26 - 42 * Ramp(40, 75, fromFront) - 36 * Ramp(90, 125, fromFront);
}

}  // namespace

// The lift is added to the radii, so it moves the point straight away from the scalp's centre, and
// a negative one sinks it. The top of the scalp is at 0.012 + 0.116, or 0.128.
Vec3 Stylist::Scalp(float bearing, float elevation, float lift) {
  const float up = glm::radians(elevation);
  return kScalpCentre + (Bearing(bearing) * std::cos(up) + kUp * std::sin(up)) * (kScalpRadii + lift);
}

// Hair lightens toward its ends, and catches the light in a ring around the crown.
Vertex Stylist::HairVertex(const Vec3& position, Sway sway, float shine) const {
  // The brightened colour is capped at white before the blend, so fair hair cannot overshoot.
  const Color pale = Lerp(glm::min(_color * 1.35f, kWhite), kWhite, 0.3f);
  // A point at -0.25 is halfway down the ramp and gets 0.175 on top of its shine.
  const float paleness = shine + 0.35f * Ramp(-0.05f, -0.45f, position.y);
  return {.position = position, .color = Lerp(_color, pale, paleness), .skin = SkinOf(sway, position.y)};
}

void Stylist::Cap() {
  constexpr int kColumns = 12, kRows = 5;
  Grid rings(kRows);
  for (int column = 0; column < kColumns; ++column) {
    const float bearing = 360.0f * column / kColumns;
    for (int row = 0; row < kRows; ++row) {
      // Row 0 puts every column on the crown, and the last row puts each on the hairline at its
      // own bearing.
      const float elevation = Lerp(90.0f, Hairline(bearing), static_cast<float>(row) / (kRows - 1));
      rings[row].push_back(HairVertex(Scalp(bearing, elevation, 0.002f), Sway::kNone));
    }
  }
  // Darker than the locks that lie over it, so gaps between them look deep.
  AddTube(_mesh, rings, Solid(palette::Shaded(kWhite, 0.88f)));
}

// Three-sided, with a ridge on the outside. Its normals lean outward, so the hair shades as one mass.
void Stylist::Strand(const std::vector<Step>& steps, float thickness, Sway sway) {
  Grid rings;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // Measured between the neighbours on both sides, or from the step itself at either end. It
    // must not run parallel to `outward`, or there is no direction across.
    const Vec3 along = steps[std::min(i + 1, steps.size() - 1)].position - steps[i > 0 ? i - 1 : 0].position;
    const Vec3 across = Normalized(glm::cross(along, step.outward)) * step.width / 2.0f;
    // The ridge grows with the width, so a step of width 0 draws all three points together into a
    // tip.
    const Vec3 ridge = step.outward * step.width * thickness;
    rings.push_back({HairVertex(step.position - across, sway, step.shine * 0.25f),
                     HairVertex(step.position + ridge, sway, step.shine),
                     HairVertex(step.position + across, sway, step.shine * 0.25f)});
    // The root gets no outline, which would draw a line where the strand leaves the rest of the
    // hair.
    for (Vertex& vertex : rings.back()) vertex.outline = i == 0 ? 0 : 0.6f;
  }
  // Column 2 joins the third point back to the first, beneath the ridge.
  constexpr int kUnderside = 2;
  AddTube(_mesh, rings,
          [](int, int side) { return palette::Shaded(kWhite, side == kUnderside ? 0.72f : 1); });
}

void Stylist::Lock(const Fall& fall) {
  const bool hangs = fall.tipY < -0.035f;
  // On the scalp as far as the widest part of the head, or as far as the lock reaches.
  const float lowest = hangs ? 2 : glm::degrees(std::asin((fall.tipY - kScalpCentre.y) / kScalpRadii.y));
  // A tip at 0.07 lies at asin(0.058 / 0.116), or 30 degrees, which gives the steps 84, 58, 36, 33
  // and 30. A hanging lock has only four steps here, since its tip is added further down.
  const std::vector<float> elevations = hangs ? std::vector<float>{86, 58, 30, lowest}
                                              : std::vector<float>{84, 58, 36, (36 + lowest) / 2, lowest};
  constexpr float kWidths[] = {0.25f, 0.75f, 1, 1, 0};

  std::vector<Step> steps;
  const auto bearingAt = [&](float y) {
    const float down = Ramp(0.11f, fall.tipY, y);
    // The tip ends at `bearing`, and the root starts `sweep` degrees before it: a bearing of 60
    // with a sweep of -8 runs from 68 to 60.
    return fall.bearing + fall.sweep * (down - 1);
  };
  for (std::size_t i = 0; i < elevations.size(); ++i) {
    // Height depends on the elevation alone, so any bearing would do for finding it.
    const float bearing = bearingAt(Scalp(0, elevations[i]).y);
    const bool tip = i == 4;
    const Vec3 position =
        Scalp(bearing, elevations[i], i == 0 ? 0.009f : fall.volume + (tip ? fall.flick : 0));
    const float width = fall.width * kWidths[i] * (i == 3 && !hangs ? 0.88f : 1);
    // Step 2 lies at nearly the same height in every lock, so their shine lines up into the ring
    // of light.
    steps.push_back({position, Normalized(position - kScalpCentre), width, i == 2 ? 0.8f : 0});
  }

  // A wave needs the most steps, because its swings alternate from one step to the next.
  const int hanging = !hangs ? 0 : fall.wave > 0 ? 4 : fall.tipY < -0.25f ? 3 : 2;
  for (int i = 1; i <= hanging; ++i) {
    // The power moves the steps toward the tip, so the lock stays wide for longer and then narrows
    // quickly. With two steps, the first is 0.95 * 0.5^0.7, or about 0.58, of the way down.
    const float t = i == hanging ? 1 : 0.95f * std::pow(static_cast<float>(i) / hanging, 0.7f);
    const float y = Lerp(kScalpCentre.y, fall.tipY, t);
    const float bearing = bearingAt(y);
    // Cubing `t` keeps the flick to the end of the lock: halfway down only an eighth of it
    // applies.
    const float out = fall.volume + fall.flick * t * t * t + fall.wave * (i % 2 == 0 ? -0.4f : 1);
    // Drops from the scalp's widest outline. Below -0.2, loose back hair is squeezed in depth: a z
    // of -0.004 becomes about -0.093 and one of -0.129 about -0.137.
    Vec3 position = Flat(Scalp(bearing, 0, out)) + kUp * y;
    // Long hair gathers behind the shoulders.
    if (fall.sway == Sway::kBack)
      position.z = Lerp(position.z, position.z * 0.35f - 0.092f, Ramp(-0.05f, -0.2f, y));
    steps.push_back({position, Bearing(bearing), i == hanging ? 0 : fall.width * (1 - 0.15f * t)});
  }
  Strand(steps, 0.2f, fall.sway);
}

void Stylist::Locks(Fall fall, float lastBearing, int count, float ragged) {
  // The loop overwrites `fall`, its own copy, so the starting values are kept apart. Otherwise the
  // raggedness would add up from lock to lock.
  const float first = fall.bearing, tipY = fall.tipY, volume = fall.volume;
  for (int i = 0; i < count; ++i) {
    // Both end bearings get a lock, so `count` must be at least 2. Five locks from -60 to 60 stand
    // 30 degrees apart.
    fall.bearing = Lerp(first, lastBearing, static_cast<float>(i) / (count - 1));
    fall.tipY = tipY + ragged * (i % 2);
    // Every second lock stands 3 mm farther out, so that overlapping neighbours do not share a
    // surface.
    fall.volume = volume + 0.003f * (i % 2);
    Lock(fall);
  }
}

void Stylist::Fringe(std::initializer_list<Vec3> locks, float width) {
  for (const Vec3& lock : locks) {
    // The forehead is squarer than the scalp, so the locks toward the temples stand farther out.
    const float volume = 0.004f + 0.005f * Ramp(0, 40, std::abs(lock.x));
    // The tip ends 8 mm below the height given. From a given height below -0.027, Lock lets it
    // hang free.
    Lock({.bearing = lock.x,
          .tipY = lock.y - 0.008f,
          .width = width,
          .sweep = lock.z,
          .flick = -0.003f,
          .volume = volume});
  }
}

void Stylist::Sidelocks(float tipY, float width) {
  for (const float side : kSides) {
    // Bearing and sweep both change sign with the side, so the pair mirrors and each lock drifts
    // toward the face.
    Lock({.bearing = 60 * side,
          .tipY = tipY,
          .width = width,
          .sweep = -8 * side,
          .flick = -0.014f,
          .volume = 0.008f});
  }
}

void Stylist::Spike(float bearing, float elevation, const Vec3& reach, float width) {
  // Sunk 6 mm below the scalp, to bury the base of the tuft.
  const Vec3 root = Scalp(bearing, elevation, -0.006f);
  const Vec3 outward = Normalized(root - kScalpCentre);
  // Takes away the part of `outward` that runs along the reach, which leaves a ridge that stands
  // across the tuft, and leans it upward a little.
  const Vec3 top =
      Normalized(outward + kUp * 0.3f - Normalized(reach) * glm::dot(outward, Normalized(reach)));
  Strand({{root - reach * 0.35f, top, width},
          {root + reach * 0.4f + outward * 0.012f, top, width * 0.75f, 0.4f},
          {root + reach, top, 0}},
         0.4f, Sway::kNone);
}

void Stylist::Tail(const std::vector<Vec3>& path, float radius, Sway sway) {
  constexpr int kCorners = 6;
  // The path needs at least four points, since the loose locks start three before its last.
  const int last = static_cast<int>(path.size()) - 1;
  Grid rings;
  for (int i = 0; i <= last; ++i) {
    const float t = static_cast<float>(i) / last;
    // Starts pinched at the tie, is fullest about 0.42 of the way along, where the sine peaks, and
    // closes at the end.
    const float fullness = i == 0 ? 0.4f : i == last ? 0 : std::sin(kPi * (0.2f + 0.72f * t));
    // Sets each ring square to the path. A path straight down leaves the ring level.
    const Quat turn = FromToRotation(-kUp, path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    std::vector<Vertex>& ring = rings.emplace_back();
    for (int corner = 0; corner < kCorners; ++corner) {
      const Vec3 out = turn * Bearing(360.0f * corner / kCorners) * radius * fullness;
      ring.push_back(HairVertex(path[i] + out, sway, i == 2 && corner % 2 == 0 ? 0.6f : 0));
    }
  }
  AddTube(_mesh, rings, Solid(kWhite));

  // Loose locks break up its outline.
  for (const float bearing : {60.0f, 180.0f, 300.0f}) {
    const Vec3 out = Bearing(bearing);
    // The three locks end 0.3, 0.5 and 0.7 of the way along the last stretch, so their points are
    // uneven.
    const Vec3 end = Lerp(path[last - 1], path[last], 0.2f + bearing / 600);
    Strand({{path[last - 3] + out * radius * 0.5f, out, radius},
            {path[last - 2] + out * radius * 0.8f, out, radius * 1.1f},
            {path[last - 1] + out * radius * 0.7f, out, radius * 0.7f},
            {end + out * radius * 1.1f, out, 0}},
           0.3f, sway);
  }
}

void Stylist::Braid(const Vec3& from, const Vec3& to, Sway sway) {
  constexpr int kCorners = 5;
  // Wide and narrow rings alternate to make the plait's bulges. The two equal ones, 8 and 9, hold
  // the tie, and a loose tuft swells and closes below it.
  constexpr float kRadii[] = {0.02f,  0.031f, 0.019f, 0.029f, 0.017f, 0.026f,
                              0.015f, 0.023f, 0.012f, 0.012f, 0.023f, 0};
  constexpr int kRings = std::size(kRadii), kTie = 8;
  Grid rings(kRings);
  for (int i = 0; i < kRings; ++i) {
    const Vec3 centre = Lerp(from, to, static_cast<float>(i) / (kRings - 1));
    for (int corner = 0; corner < kCorners; ++corner) {
      const Vec3 out = Bearing(360.0f * corner / kCorners);
      // Tilts the rings sideways, in pairs that lean opposite ways, so the bulges look crossed
      // over.
      const float slant = i < kTie ? out.x * (i / 2 % 2 == 0 ? 0.008f : -0.008f) : 0;
      rings[i].push_back(HairVertex(centre + out * kRadii[i] + kUp * slant, sway));
      // The pattern brings the whole colour here. A vertex already tinted would darken the hair
      // twice and stain the accent of the tie.
      rings[i].back().color = kWhite;
    }
  }
  AddTube(_mesh, rings, [this](int row, int) {
    return row == kTie ? _accent : palette::Shaded(_color, row % 2 == 0 ? 1.08f : 0.92f);
  });
}

void Stylist::Bun(const Vec3& centre, float radius) {
  // Turns the bun's axis to point away from the head's centre, so the ribbon's negative y lies on
  // the side toward the scalp.
  const auto pen = _mesh.At(centre, FromToRotation(kUp, centre));
  _mesh.Paint(_color).Ellipsoid(Vec3{0}, {radius, radius * 0.85f, radius}, 8, 5);
  _mesh.Paint(_accent).Cylinder({0, -radius * 0.75f, 0}, radius * 0.88f, radius * 0.3f, 8);
}

void Stylist::Cowlick() {
  // Starts at 0.12, just under the top of the scalp, so that its root is hidden.
  Strand({{{0, 0.12f, 0.01f}, kForward, 0.012f},
          {{0.004f, 0.165f, 0.015f}, kForward, 0.016f},
          {{0.028f, 0.188f, 0.03f}, kForward, 0.013f},
          {{0.058f, 0.176f, 0.045f}, kForward, 0}},
         0.5f, Sway::kNone);
}

void Stylist::Band(const Vec3& centre, const Vec3& axis, float radius) {
  const auto pen = _mesh.At(centre, FromToRotation(kUp, axis));
  _mesh.Paint(_accent).Ellipsoid(Vec3{0}, {radius, radius * 0.55f, radius}, 6, 3);
}

void Stylist::Bow(const Vec3& centre, const Vec3& facing, float size) {
  const auto pen = _mesh.At(centre, LookRotation(facing));
  AddBow(_mesh.Paint(_accent), size);
}

void Stylist::Headband() {
  constexpr int kSteps = 8;
  Grid rows(3);
  for (int step = 0; step <= kSteps; ++step) {
    const Vec3 arc = Bearing(Lerp(-100.0f, 100.0f, static_cast<float>(step) / kSteps));
    for (int row = 0; row < 3; ++row) {
      // The bearing's circle is stood upright: 0 degrees is over the top of the head, and 100 is
      // slightly below the centre's level at a side. Each row lies farther forward, and the middle
      // one is raised to round the band.
      const Vec3 way = Normalized({arc.x, arc.z, 0.2f + 0.09f * row});
      rows[row].push_back({.position = kScalpCentre + way * (kScalpRadii + (row == 1 ? 0.021f : 0.015f))});
    }
  }
  AddSheet(_mesh, rows, kUp, Solid(_accent));
}

void Stylist::Clip(float bearing, float elevation) {
  const Vec3 at = Scalp(bearing, elevation, 0.018f);
  // The tilt is applied first, about the clip's own axis, and takes its sign from the side so that
  // a pair mirrors.
  const auto pen = _mesh.At(at, LookRotation(at) * Euler(0, 0, bearing > 0 ? 25 : -25));
  _mesh.Paint(_accent).Outline(0.3f);
  for (const float y : {-0.007f, 0.007f}) _mesh.Box({0, y, 0}, {0.04f, 0.007f, 0.006f});
}

void Stylist::Flower(float bearing, float elevation) {
  const Vec3 at = Scalp(bearing, elevation, 0.024f);
  const auto pen = _mesh.At(at, LookRotation(at));
  AddFlower(_mesh, 0.034f, _accent);
}

void AddBow(MeshBuilder& mesh, float size) {
  // Scaling by `size` lets the numbers below be fractions of the bow, whose loops end at 1.
  const auto pen = mesh.At(Vec3{0}, kNoRotation, Vec3{size});
  mesh.Outline(0.5f);
  const auto ring = [](const Vec3& centre, float height, float depth) {
    return std::vector<Vec3>{centre + kUp * height, centre + kForward * depth, centre - kUp * height,
                             centre - kForward * depth};
  };
  for (const float side : kSides) {
    mesh.Loft({ring(Vec3{0}, 0.1f, 0.08f), ring({0.8f * side, 0.12f, 0}, 0.46f, 0.2f),
               ring({1.0f * side, 0.14f, 0}, 0.22f, 0.02f)});
    mesh.Loft({{{0, 0, 0.05f}, {0.1f * side, 0, 0}, {0, 0, -0.05f}},
               {{0.3f * side, -0.95f, 0.1f}, {0.66f * side, -0.75f, 0.04f}, {0.3f * side, -0.95f, -0.02f}}});
  }
  // The knot comes last because its shade is taken from the pen's colour, which Paint then
  // replaces.
  mesh.Paint(palette::Shaded(mesh.pen.color, 0.85f)).Ellipsoid({0, 0, 0.05f}, {0.19f, 0.22f, 0.2f}, 4, 3);
}

void AddFlower(MeshBuilder& mesh, float radius, const Color& petals) {
  constexpr int kPetals = 5;
  for (int petal = 0; petal < kPetals; ++petal) {
    const auto pen = mesh.At(Vec3{0}, Euler(0, 0, 360.0f * petal / kPetals), Vec3{radius});
    // Each petal spans about 60 of its 72 degrees, leaving a narrow gap to the next. The yellow
    // triangles span all 72 and close into a raised centre.
    mesh.Outline(0).Paint(petals).Quad({0, 0, 0}, {0.42f, 0.72f, 0.12f}, {0, 1, 0.05f},
                                       {-0.42f, 0.72f, 0.12f});
    mesh.Paint(palette::kLemon).Triangle({0, 0, 0.2f}, {0.16f, 0.22f, 0.1f}, {-0.16f, 0.22f, 0.1f});
  }
}

}  // namespace content
