// What the tailor sews onto a top: collars, ties, buttons and the like.
#include "content/Palette.h"
#include "content/characters/model/Stylist.h"
#include "content/characters/model/Tailor.h"

namespace content {
namespace {

// Metres off the trunk, with room for a jacket's flare below the waist.
float LiftOf(int layer, float y) { return 0.003f + 0.0022f * layer + 0.016f * Ramp(0.96f, 0.87f, y); }

}  // namespace

// Rows are built from the top edge down, then each is cut into the same number of patches, so the
// grid stays rectangular even where a span narrows to a point. The list must hold at least one
// span, since the first is taken unchecked.
void Tailor::Panel(float facing, const std::vector<Span>& spans, const Color& color, int layer) {
  // The cloth bends wherever the trunk does.
  std::vector<Span> rows{spans.front()};
  float widest = 0;
  for (std::size_t i = 1; i < spans.size(); ++i) {
    const Span &above = spans[i - 1], &below = spans[i];
    for (auto slice = _trunk.Slices().rbegin(); slice != _trunk.Slices().rend(); ++slice) {
      // Only slices strictly between the two spans add a row; one level with a span would double
      // that span's row. If a pair ran upward, this test would reject every slice and the cloth
      // would not bend between them.
      if (slice->y >= above.y || slice->y <= below.y) continue;
      const float t = Ramp(above.y, below.y, slice->y);
      rows.push_back({slice->y, Lerp(above.fromX, below.fromX, t), Lerp(above.toX, below.toX, t)});
    }
    rows.push_back(below);
    widest = std::max({widest, std::abs(above.toX - above.fromX), std::abs(below.toX - below.fromX)});
  }

  constexpr float kWidestPatch = 0.036f;
  // The widest span decides for all rows, so no patch is wider than 36 mm. The shirt in OpenNeck
  // is 0.092 wide at most: 0.092 / 0.036 truncates to 2, giving 3 patches and 4 columns.
  const int patches = 1 + static_cast<int>(widest / kWidestPatch);
  Grid grid;
  for (const Span& span : rows) {
    std::vector<Vertex>& row = grid.emplace_back();
    for (int column = 0; column <= patches; ++column) {
      const Vec2 point{Lerp(span.fromX, span.toX, static_cast<float>(column) / patches), span.y};
      // Lift and bones are worked out anew for each row, because both change with height.
      row.push_back({.position = _trunk.Facing(facing, point, LiftOf(layer, span.y)),
                     .outline = 0,
                     .skin = TrunkSkin(span.y)});
    }
  }
  AddSheet(_mesh, grid, kForward * facing, Solid(color));
}

void Tailor::Panels(float facing, std::vector<Span> spans, const Color& color, int layer) {
  Panel(facing, spans, color, layer);
  // Both ends change sign but keep their order, so a mirrored span runs from the larger x to the
  // smaller. Panel therefore measures widths as absolute values; otherwise the mirror image would
  // get a single patch.
  for (Span& span : spans) span = {span.y, -span.fromX, -span.toX};
  Panel(facing, spans, color, layer);
}

MeshBuilder::Scope Tailor::OnTrunk(float facing, const Vec2& point, float lift) {
  const Vec3 position = _trunk.Facing(facing, point, lift + LiftOf(0, point.y));
  _mesh.pen.skin = TrunkSkin(point.y);
  // Adding the straight facing direction to the trunk's normal tempers the turn, so a piece on a
  // curved spot follows the surface only part of the way.
  return _mesh.At(position, LookRotation(_trunk.NormalAt(position) + kForward * facing));
}

void Tailor::Belt(float y, float height, const Color& color) {
  const float low = y - height / 2, high = y + height / 2;
  // The third ring lies on the trunk itself and closes the belt's upper rim; the lower edge stays
  // open.
  AddTube(_mesh, {TrunkRing(low, LiftOf(2, low)), TrunkRing(high, LiftOf(2, high)), TrunkRing(high, 0)},
          Solid(color));
}

void Tailor::Buttons(float x, float topY, float bottomY, int count, const Color& color) {
  for (int i = 0; i < count; ++i) {
    // The divisor is at least 1, so a single button sits at topY. Three buttons land at 0, 0.5 and
    // 1 of the way down.
    const float y = Lerp(topY, bottomY, static_cast<float>(i) / std::max(1, count - 1));
    const auto onCloth = OnTrunk(kFront, {x, y}, 0.006f);
    const auto upright = _mesh.At(Vec3{0}, Euler(90, 0, 0));
    _mesh.Outline(0).Paint(color).Disc(Vec3{0}, 0.008f, 6);
  }
}

void Tailor::StandingCollar(const Color& color, float height, float radius) {
  const auto pen = _mesh.At({0, 1.24f, -0.006f}, Euler(10, 0, 0));
  _mesh.Bone(Index(Bone::kSpine2)).Paint(color).Outline(0.6f);
  // The profile narrows toward the top, then turns inward to form a rim.
  _mesh.Lathe(Vec3{0}, {{radius * 1.15f, 0}, {radius, height}, {0.026f, height}}, 8);
}

void Tailor::ShirtCollar(const Color& color) {
  StandingCollar(color, 0.03f);
  // Layer 3 puts the flaps over the jacket edge that OpenNeck lays on layer 2, and under the knot
  // of a tie on layer 4.
  Panels(kFront, {{1.25f, 0.002f, 0.042f}, {kShoulderY, 0.012f, 0.056f}, {1.196f, 0.04f, 0.042f}},
         palette::Shaded(color, 0.94f), 3);
}

void Tailor::SailorCollar(const Color& cloth, const Color& stripe) {
  Panel(kFront, {{1.255f, -0.026f, 0.026f}, {kShoulderY, -0.026f, 0.026f}, {1.212f, -0.008f, 0.008f}}, _skin);
  Panels(kFront, {{kShoulderY, 0.03f, 0.112f}, {1.19f, 0.018f, 0.098f}, {1.118f, 0, 0.006f}}, cloth, 1);
  Panels(kFront, {{kShoulderY, 0.091f, 0.1f}, {1.19f, 0.077f, 0.086f}, {1.13f, 0.002f, 0.009f}}, stripe, 2);
  Panel(kBack, {{kShoulderY, -0.108f, 0.108f}, {1.105f, -0.1f, 0.1f}}, cloth, 1);
  Panel(kBack, {{1.126f, -0.088f, 0.088f}, {1.118f, -0.088f, 0.088f}}, stripe, 2);
  // These stripes stop at 1.126, the upper edge of the cross stripe, with the same outer x of
  // 0.088. The corners thus join without two pieces overlapping on one layer.
  Panels(kBack, {{kShoulderY, 0.085f, 0.093f}, {1.126f, 0.08f, 0.088f}}, stripe, 2);
}

void Tailor::OpenNeck(const Color& shirt, const Color& edge, float edgeWidth) {
  constexpr float kPointY = 1.07f, kHalfWidth = 0.046f;
  Panel(kFront, {{1.25f, -0.04f, 0.04f}, {kShoulderY, -kHalfWidth, kHalfWidth}, {kPointY, 0, 0}}, shirt);
  // The edge follows the side of the V: at 1.18 the shirt has narrowed from 0.046 to about 0.032,
  // where the edge begins. Its last span crosses the middle by 2 mm, so both halves meet just
  // below the point.
  Panels(kFront,
         {{kShoulderY, kHalfWidth, kHalfWidth + edgeWidth * 0.7f},
          {1.18f, 0.032f, 0.032f + edgeWidth},
          {kPointY - 0.016f, -0.002f, 0.002f}},
         edge, 2);
  ShirtCollar(shirt);
}

void Tailor::Tie(const Color& color, float tipY) {
  Panel(kFront, {{1.236f, -0.013f, 0.013f}, {1.21f, -0.007f, 0.007f}}, palette::Shaded(color, 0.85f), 4);
  // The blade lies on layer 1, over the shirt but tucked under a jacket's edge. It closes to a
  // point in its last 22 mm, so tipY has to stay below 1.188 for the spans to run downward.
  Panel(kFront, {{1.21f, -0.007f, 0.007f}, {tipY + 0.022f, -0.017f, 0.017f}, {tipY, 0, 0}}, color, 1);
}

void Tailor::Bow(float facing, float y, float size, const Color& color) {
  const auto onCloth = OnTrunk(facing, {0, y}, 0.014f);
  AddBow(_mesh.Paint(color), size);
}

void Tailor::Blossom(float facing, const Vec2& point, float radius, const Color& color) {
  const auto onCloth = OnTrunk(facing, point, 0.007f);
  AddFlower(_mesh, radius, color);
}

void Tailor::Hood(const Color& color) {
  StandingCollar(color, 0.036f, 0.06f);
  const auto onCloth = OnTrunk(kBack, {0, 1.195f}, 0.006f);
  _mesh.Paint(color).Ellipsoid(Vec3{0}, {0.094f, 0.076f, 0.036f}, 8, 4);
}

void Tailor::Epaulettes(const Color& color) {
  for (const float side : kSides) {
    // The side multiplies both the offset and the roll, which makes the two pieces mirror images.
    const auto pen = _mesh.At({0.105f * _girth * side, 1.238f, -0.004f}, Euler(0, 0, -14 * side));
    _mesh.Bone(Index(Bone::kSpine2)).Paint(color).Outline(0.3f).Box(Vec3{0}, {0.075f, 0.01f, 0.044f});
  }
}

}  // namespace content
