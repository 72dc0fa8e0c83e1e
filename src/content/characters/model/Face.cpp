// The whites of the eyes are painted on the head. Irises, lids, lashes, brows and mouth are thin layers over
// it, modelled once at rest and once for each expression; the differences are the blend shapes.
#include "content/characters/model/Face.h"

#include <cmath>

#include "content/Palette.h"
#include "content/characters/model/Sculpt.h"

namespace content {
namespace {

// Millimetres from the rest pose, up being positive, unless a comment says otherwise.
struct Expression {
  // At the inner corner, the middle and the outer corner.
  Vec3 upperLid{0};
  // From 0 to 1: how far the lower lid has come up to the upper.
  float squint = 0;
  float irisScale = 1;
  // At the inner and the outer end.
  Vec2 brow{0};
  float mouthWidth = 0;
  // How far the mouth's corners rise.
  float smile = 0;
  float mouthOpen = 0;
  // The share of the opening that is teeth.
  float teeth = 0;
  // From 0 to 1: how far the upper lip rises as the mouth opens.
  float roundness = 0;
};

constexpr Expression kExpressions[kFaceShapeCount] = {
    {.upperLid = {-1, -3, -3}, .squint = 0.16f, .brow = {2, 0}, .mouthWidth = 5, .smile = 4.5f},
    {.upperLid = {-9, -13, -5}, .squint = 0.1f, .irisScale = 0.8f, .brow = {-11, -5}, .smile = -2.5f},
    {.upperLid = {-6, -6, -1}, .brow = {-8, 0}, .mouthWidth = -1, .smile = -2.5f},
    {{-14, -8, 3}, 0.1f, 0.82f, {-15, 4}, 5, -7, 13, 0.4f, 0.6f},
    {{-4, -5, -1}, 0.28f, 1, {-3, 3}, 13, 6, 13, 0.66f, 0},
    {.upperLid = {2, -7, -10}, .irisScale = 1.04f, .brow = {7, -9}, .smile = -6},
    {{5, 4, 3}, 0, 0.55f, {8, 3}, -1, -2, 19, 0.12f, 1},
    {{-16, -15, -18}, 1, 1, {4, 1}, 6, 3.5f, 18, 0.16f, 0},
};

// How far each layer stands off the skin, in metres.
constexpr float kIrisLift = 0.0006f, kLidLift = 0.0018f, kLashLift = 0.003f;
constexpr float kMillimetre = 0.001f;
constexpr int kEyeColumns = 7;
constexpr Color kLashColor = Rgb(0x35212E), kMouthColor = Rgb(0x8E3345), kTongueColor = Rgb(0xF28C96);
// A corner of the picture where nothing is painted.
constexpr Vec2 kBlankUv{0.02f, 0.98f};

const Hull& Head() {
  static const Hull head{{{-0.127f, 0.003f, 0.070f, 0.062f},
                          {-0.120f, 0.028f, 0.084f, 0.025f},
                          {-0.102f, 0.061f, 0.094f, -0.020f},
                          {-0.076f, 0.088f, 0.100f, -0.062f},
                          {-0.045f, 0.101f, 0.102f, -0.090f},
                          {0.000f, 0.106f, 0.103f, -0.106f},
                          {0.045f, 0.102f, 0.098f, -0.104f},
                          {0.090f, 0.066f, 0.060f, -0.068f}},
                         2.4f};
  return head;
}

// Faces are lit as one soft, forward-looking curve, so that no shadow ever cuts across a feature.
Vec3 SoftNormal(const Vec3& position) {
  return Normalized(position * Vec3{1, 0.45f, 1} + Vec3{0, 0.012f, 0.02f});
}

Vertex OnFace(const Vec2& point, float lift, const Vec2& uv = kBlankUv) {
  return {.position = Head().Front(point, lift), .uv = uv, .outline = 0};
}

// The curve through three values at 0, 0.5 and 1.
float Parabola(const Vec3& values, float t) {
  return values.x * (1 - t) * (1 - 2 * t) + values.y * 4 * t * (1 - t) + values.z * t * (2 * t - 1);
}

// The height of the upper lid above the eye's centre, in millimetres, from the inner corner outward.
Vec3 RestingLid(const CharacterLook& look) {
  constexpr Vec3 kByStyle[] = {{9, 21, 9}, {5, 18, 14}, {10, 15, 4}, {10, 22, 10}, {8, 17, 9}};
  const Vec3 lid = kByStyle[static_cast<int>(look.face.eyes)];
  return look.figure == Figure::kBoy ? lid - Vec3{0, 4, 0} : lid;
}

void AddIris(MeshBuilder& mesh, float side, const CharacterLook& look, const Expression& expression) {
  constexpr int kCorners = 12;
  const Vec2 centre{(face::kEye.x - 0.0015f) * side, face::kEye.y};
  const Vec2 radii = face::kIrisRadii * expression.irisScale * (look.figure == Figure::kBoy ? 0.86f : 1);
  const std::uint32_t middle = mesh.AddVertex(OnFace(centre, kIrisLift, face::kIrisUv));
  for (int corner = 0; corner < kCorners; ++corner) {
    const Vec3 bearing = Bearing(360.0f * corner / kCorners);
    const Vec2 way{bearing.x, bearing.z};
    mesh.AddVertex(OnFace(centre + way * radii, kIrisLift, face::kIrisUv - way * face::kIrisUvRadius));
  }
  for (int corner = 0; corner < kCorners; ++corner) {
    mesh.AddTriangle(middle, middle + 1 + (corner + 1) % kCorners, middle + 1 + corner);
  }
}

void AddLids(MeshBuilder& mesh, float side, const CharacterLook& look, const Expression& expression) {
  constexpr float kHalfWidth = 28, kTop = 31, kBottom = -28.5f;
  constexpr float kLashThickness[kEyeColumns] = {0.6f, 3.2f, 4.4f, 5, 5.4f, 6.2f, 7};
  const bool boy = look.figure == Figure::kBoy;
  const auto at = [side](float x, float y, float lift) {
    return OnFace((face::kEye + Vec2{x, y} * kMillimetre) * Vec2{side, 1}, lift);
  };

  Grid upper(2), lower(2), lash(2);
  float corner = 0;
  for (int column = 0; column < kEyeColumns; ++column) {
    const float t = static_cast<float>(column) / (kEyeColumns - 1);
    const float x = Lerp(-kHalfWidth, kHalfWidth, t);
    const float edge = Parabola(RestingLid(look) + expression.upperLid, t);
    const float lowerEdge = Lerp(boy ? -19.0f : -24.0f, edge + 1, expression.squint);
    upper[0].push_back(at(x, kTop, kLidLift));
    upper[1].push_back(at(x, edge + 0.3f, kLidLift));
    lower[0].push_back(at(x, lowerEdge, kLidLift));
    lower[1].push_back(at(x, kBottom, kLidLift));
    lash[0].push_back(at(x, edge + kLashThickness[column] * (boy ? 0.7f : 1), kLashLift));
    lash[1].push_back(at(x, edge - (column == kEyeColumns - 1 ? 1.5f : 0), kLashLift));
    corner = edge;
  }
  // A girl's lashes end in a flick.
  const Vertex tip =
      boy ? at(kHalfWidth + 2.5f, corner - 2, kLashLift) : at(kHalfWidth + 7, corner + 5, kLashLift);
  for (std::vector<Vertex>& row : lash) row.push_back(tip);

  AddSheet(mesh, upper, kForward, Solid(look.skin));
  AddSheet(mesh, lower, kForward, Solid(look.skin));
  AddSheet(mesh, lash, kForward, Solid(kLashColor));
}

void AddBrow(MeshBuilder& mesh, float side, const CharacterLook& look, const Expression& expression) {
  constexpr int kColumns = 4;
  constexpr float kThickness[kColumns] = {3, 3.8f, 3.2f, 0.8f};
  const bool boy = look.figure == Figure::kBoy;
  const Vec3 arch = boy ? Vec3{30, 34, 32} : Vec3{36, 40, 35};
  Grid brow(2);
  for (int column = 0; column < kColumns; ++column) {
    const float t = static_cast<float>(column) / (kColumns - 1);
    const Vec2 offset{Lerp(-24.0f, 24.0f, t),
                      Parabola(arch, t) + Lerp(expression.brow.x, expression.brow.y, t)};
    const Vec2 point = (face::kEye + offset * kMillimetre) * Vec2{side, 1};
    brow[0].push_back(
        OnFace(point + Vec2{0, kThickness[column] * (boy ? 1.6f : 1) * kMillimetre}, kLashLift));
    brow[1].push_back(OnFace(point, kLashLift));
  }
  AddSheet(mesh, brow, kForward, Solid(Lerp(look.hairColor, kLashColor, 0.55f)));
}

// Bands from the top: the lip's line, teeth, the dark of the mouth, tongue, the lower lip's line.
void AddMouth(MeshBuilder& mesh, const Expression& expression) {
  constexpr float kAcross[] = {-1, -0.8f, -0.42f, 0, 0.42f, 0.8f, 1};
  constexpr float kHalfWidth = 12, kRestingSmile = 2.8f, kLine = 1.15f, kRestingGap = 0.06f;
  constexpr Color kBands[] = {kMouthColor, palette::kSnow, kMouthColor, kTongueColor, kMouthColor};
  Grid rows(std::size(kBands) + 1);
  for (const float u : kAcross) {
    const float fullness = std::sqrt(1 - u * u);
    const float gap = kRestingGap + expression.mouthOpen * fullness;
    const float middle = (kRestingSmile + expression.smile) * (u * u - 0.4f);
    const float top = middle + gap * Lerp(0.12f, 0.5f, expression.roundness);
    const float tongue = std::max(expression.teeth + 0.1f, 1 - 0.5f * fullness * (1 - expression.teeth));
    const float line = kLine * (0.5f + 0.5f * fullness);
    const float heights[] = {top + line,
                             top,
                             top - gap * (expression.teeth + 0.05f),
                             top - gap * std::min(tongue, 0.95f),
                             top - gap,
                             top - gap - line};
    const float x = u * (kHalfWidth + expression.mouthWidth);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      rows[row].push_back(OnFace(Vec2{0, face::kMouthY} + Vec2{x, heights[row]} * kMillimetre, kLidLift));
    }
  }
  AddSheet(mesh, rows, kForward, [&](int row, int) { return kBands[row]; });
}

void AddFeatures(MeshBuilder& mesh, const CharacterLook& look, const Expression& expression) {
  for (const float side : kSides) {
    AddIris(mesh, side, look, expression);
    AddLids(mesh, side, look, expression);
    AddBrow(mesh, side, look, expression);
  }
  AddMouth(mesh, expression);
}

void AddBlendShapes(MeshBuilder& mesh, const CharacterLook& look) {
  for (int shape = 0; shape < kFaceShapeCount; ++shape) {
    MeshBuilder posed;
    AddFeatures(posed, look, kExpressions[shape]);
    for (std::uint32_t vertex = 0; vertex < posed.VertexCount(); ++vertex) {
      const Vec3 by = posed.Vertices()[vertex].position - mesh.Vertices()[vertex].position;
      if (by != Vec3{0}) mesh.AddShapeOffset(shape, vertex, by);
    }
  }
}

// The picture is seen from the front, so its right is the head's -x. The back of the head takes its edges.
Vec2 PictureUv(const Vec3& position, float degrees) {
  const float u = std::abs(degrees) > 80 ? (degrees > 0 ? 0 : 1) : 0.5f - position.x / face::kPictureMetres;
  return {u, std::max(0.0f, (face::kPictureTopY - position.y) / face::kPictureMetres)};
}

void AddSkull(MeshBuilder& mesh, const Color& skin) {
  constexpr float kBearings[] = {-130, -90, -66, -47, -30, -15, 0, 15, 30, 47, 66, 90, 130};
  Grid rings;
  for (const Slice& slice : Head().Slices()) {
    std::vector<Vertex>& ring = rings.emplace_back();
    for (const float degrees : kBearings) {
      const Vec3 position = Head().Around(degrees, slice.y);
      ring.push_back({.position = position, .uv = PictureUv(position, degrees), .outline = 0.7f});
    }
    // Two points on the seam at the back keep the picture from wrapping across it.
    for (const float degrees : {179.9f, -179.9f}) {
      const Vec3 position = Head().Around(degrees, slice.y);
      ring.push_back({.position = position, .uv = PictureUv(position, degrees)});
    }
  }
  AddTube(mesh, rings, Solid(skin));
}

void AddNoseAndEars(MeshBuilder& mesh, const Color& skin) {
  const auto nose = [](float x, float y, float lift) {
    Vertex vertex = OnFace({x, face::kNoseY + y}, lift);
    vertex.uv = PictureUv(vertex.position, 0);
    return vertex;
  };
  const Vertex bridge = nose(0, 0.022f, -0.001f), below = nose(0, -0.010f, -0.001f);
  AddSheet(mesh,
           {{bridge, bridge, bridge},
            {nose(-0.008f, -0.002f, -0.001f), nose(0, 0, 0.008f), nose(0.008f, -0.002f, -0.001f)},
            {below, below, below}},
           kForward, Solid(skin));

  const std::uint32_t first = mesh.VertexCount();
  for (const float side : kSides) {
    const auto ear = mesh.At({0.103f * side, -0.042f, -0.004f}, Euler(-10, -20 * side, -12 * side));
    mesh.Paint(skin).Outline(0.5f).Ellipsoid(Vec3{0}, {0.010f, 0.022f, 0.015f}, 5, 3);
  }
  for (std::uint32_t vertex = first; vertex < mesh.VertexCount(); ++vertex)
    mesh.Vertices()[vertex].uv = kBlankUv;
}

void AddGlasses(MeshBuilder& mesh, const Color& color) {
  constexpr int kCorners = 10;
  constexpr float kLift = 0.009f, kRim = 0.0028f;
  constexpr Vec2 kRadii{0.035f, 0.030f};
  for (const float side : kSides) {
    Grid rim(2);
    for (int corner = 0; corner <= kCorners; ++corner) {
      const Vec3 bearing = Bearing(360.0f * corner / kCorners);
      const Vec2 way{bearing.x, bearing.z}, centre = face::kEye * Vec2{side, 1};
      rim[0].push_back(OnFace(centre + way * kRadii, kLift));
      rim[1].push_back(OnFace(centre + way * (kRadii + kRim), kLift));
    }
    AddSheet(mesh, rim, kForward, Solid(color));
  }
  const auto bridge = [](float x, float y) { return OnFace({x, face::kEye.y + y}, kLift); };
  AddSheet(
      mesh,
      {{bridge(-0.014f, 0.008f), bridge(0.014f, 0.008f)}, {bridge(-0.014f, 0.005f), bridge(0.014f, 0.005f)}},
      kForward, Solid(color));
}

}  // namespace

void ModelFace(MeshBuilder& mesh, const CharacterLook& look) {
  AddFeatures(mesh, look, {});
  AddBlendShapes(mesh, look);
  if (look.face.glasses) AddGlasses(mesh, palette::Shaded(look.accent, 0.7f));
  AddSkull(mesh, look.skin);
  AddNoseAndEars(mesh, look.skin);
  for (Vertex& vertex : mesh.Vertices()) vertex.normal = SoftNormal(vertex.position);
}

}  // namespace content
