#include "content/campus/Walls.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace content::campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;

// Metres.
constexpr float kFrameWidth = 0.06f;
constexpr float kFrameDepth = 0.1f;
constexpr float kCasingWidth = 0.09f;
constexpr float kCasingProud = 0.025f;
constexpr float kSillDepth = 0.12f;
constexpr float kWidestPane = 1.0f;
constexpr float kThresholdDepth = 0.6f, kThresholdReach = 0.15f;
constexpr float kCopingLift = 0.005f;
// How far each layer of a blind window stands before the one under it, for the depth buffer to tell them
// apart from across the yard.
constexpr float kLayer = 0.004f;
constexpr Color kPane = Rgb(0xCFEFFA, 0.28f);
constexpr Color kBlindPane = Rgb(0x9FCBE6);
constexpr Color kCurtain = Rgb(0xF4F1EA);

float Length(const Wall& wall) { return Distance(wall.start, wall.end); }

// The wall's own frame: x along it from its start, y up, z through it toward its left-hand face.
Spot Frame(const Wall& wall) {
  const Vec3 along = wall.end - wall.start;
  return {wall.start, YawOf(along) - 90};
}

bool Covers(const Opening& opening, float from, float to) { return opening.from <= from && opening.to >= to; }

// Cuts at every edge of an opening, so that each stretch between two cuts is either wholly open or not.
std::vector<float> Cuts(const Wall& wall) {
  std::vector<float> cuts{0, Length(wall)};
  for (const Opening& opening : wall.openings) cuts.insert(cuts.end(), {opening.from, opening.to});
  std::ranges::sort(cuts);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// The spans of height that are solid over a stretch, given the openings across it. A blind window is solid
// wall, yet bands stop at it as at the others, or they would lie in the planes of its panes.
std::vector<std::pair<float, float>> SolidSpans(const Wall& wall, float from, float to,
                                                bool blindsCut = false) {
  std::vector<std::pair<float, float>> holes;
  for (const Opening& opening : wall.openings) {
    if ((blindsCut || opening.kind != Kind::kBlind) && Covers(opening, from, to))
      holes.emplace_back(opening.bottom, opening.top);
  }
  std::ranges::sort(holes);
  std::vector<std::pair<float, float>> spans;
  float bottom = 0;
  for (const auto& [low, high] : holes) {
    if (low > bottom) spans.emplace_back(bottom, low);
    bottom = std::max(bottom, high);
  }
  if (bottom < wall.height) spans.emplace_back(bottom, wall.height);
  return spans;
}

bool IsDoorwayEdge(const Wall& wall, float cut) {
  return std::ranges::any_of(wall.openings, [cut](const Opening& opening) {
    return opening.kind == Kind::kDoorway && (opening.from == cut || opening.to == cut);
  });
}

// A wall's two ends meet other walls, whose faces already close them, and a doorway's casing lines its
// sides: a face of the wall's own there would lie in the plane of the other's, and the two would flicker.
void DrawBody(MeshBuilder& mesh, const Wall& wall) {
  const std::vector<float> cuts = Cuts(wall);
  mesh.Paint(wall.color);
  for (std::size_t at = 0; at + 1 < cuts.size(); ++at) {
    unsigned sides = side::kAll & ~side::kBottom;
    if (at == 0 || IsDoorwayEdge(wall, cuts[at])) sides &= ~side::kLeft;
    if (at + 2 == cuts.size() || IsDoorwayEdge(wall, cuts[at + 1])) sides &= ~side::kRight;
    for (const auto& [bottom, top] : SolidSpans(wall, cuts[at], cuts[at + 1])) {
      mesh.BoxBetween({cuts[at], bottom, -wall.thickness / 2}, {cuts[at + 1], top, wall.thickness / 2},
                      sides);
    }
  }
}

// Each band is laid over the solid parts of every stretch, so that it runs under and over the windows.
void DrawBands(MeshBuilder& mesh, const Wall& wall) {
  const std::vector<float> cuts = Cuts(wall);
  for (const Band& band : wall.bands) {
    mesh.Paint(band.color).Glow(band.glow);
    const float face = band.face * wall.thickness / 2;
    const unsigned shown = (band.face > 0 ? side::kFront : side::kBack) | side::kTop;
    for (std::size_t at = 0; at + 1 < cuts.size(); ++at) {
      for (const auto& [low, high] : SolidSpans(wall, cuts[at], cuts[at + 1], true)) {
        const float bottom = std::max(low, band.bottom);
        // A band up to the wall's top stands a little over it, as a coping does: where walls meet at a
        // corner, its top would otherwise lie in the plane of the other wall's.
        const float top = high >= wall.height && band.top >= wall.height ? wall.height + kCopingLift
                                                                         : std::min(high, band.top);
        if (top - bottom < 0.005f) continue;
        mesh.BoxBetween({cuts[at], bottom, face}, {cuts[at + 1], top, face + band.face * band.depth}, shown);
      }
    }
  }
  mesh.Glow(0);
}

// Four pieces around a rectangle in the wall's plane, `depth` thick through it: outside the rectangle for a
// casing that stands proud of the faces, or inside it for a frame set into the opening.
void DrawSurround(MeshBuilder& mesh, const Opening& opening, float width, float depth, float z, bool inside) {
  const float left = opening.from, right = opening.to, bottom = opening.bottom, top = opening.top;
  const float in = inside ? width : 0, out = inside ? 0 : width;
  const unsigned faces = side::kFront | side::kBack;
  mesh.BoxBetween({left - out, bottom - out, z - depth / 2}, {left + in, top + out, z + depth / 2},
                  faces | side::kRight | side::kLeft);
  mesh.BoxBetween({right - in, bottom - out, z - depth / 2}, {right + out, top + out, z + depth / 2},
                  faces | side::kLeft | side::kRight);
  mesh.BoxBetween({left + in, top - in, z - depth / 2}, {right - in, top + out, z + depth / 2},
                  faces | side::kBottom | side::kTop);
  if (inside)
    mesh.BoxBetween({left + in, bottom, z - depth / 2}, {right - in, bottom + in, z + depth / 2},
                    faces | side::kTop);
}

int PaneCount(const Opening& opening) {
  return std::max(1, static_cast<int>(std::ceil((opening.to - opening.from) / kWidestPane - 0.01f)));
}

void DrawMullions(MeshBuilder& mesh, const Opening& opening, float z) {
  const int panes = PaneCount(opening);
  for (int pane = 1; pane < panes; ++pane) {
    const float x = std::lerp(opening.from, opening.to, static_cast<float>(pane) / panes);
    mesh.BoxBetween({x - kFrameWidth / 2, opening.bottom, z - kFrameDepth / 2},
                    {x + kFrameWidth / 2, opening.top, z + kFrameDepth / 2},
                    side::kFront | side::kBack | side::kLeft | side::kRight);
  }
  // A transom, for tall windows.
  if (opening.top - opening.bottom > 1.6f) {
    const float y = opening.top - 0.45f;
    mesh.BoxBetween({opening.from, y - kFrameWidth / 2, z - kFrameDepth / 2},
                    {opening.to, y + kFrameWidth / 2, z + kFrameDepth / 2},
                    side::kFront | side::kBack | side::kTop | side::kBottom);
  }
}

void DrawWindow(MeshBuilder& mesh, const Wall& wall, const Opening& opening) {
  mesh.Paint(wall.frame);
  DrawSurround(mesh, opening, kFrameWidth, kFrameDepth, 0, true);
  DrawMullions(mesh, opening, 0);
  if (wall.outside != 0) {
    const float face = wall.outside * wall.thickness / 2;
    mesh.Paint(Shaded(wall.color, 0.9f))
        .BoxBetween({opening.from - 0.05f, opening.bottom - 0.07f, face},
                    {opening.to + 0.05f, opening.bottom, face + wall.outside * kSillDepth});
  }
}

void DrawGlass(MeshBuilder& mesh, const Opening& opening) {
  mesh.Paint(kPane).Quad({opening.from, opening.bottom, 0}, {opening.from, opening.top, 0},
                         {opening.to, opening.top, 0}, {opening.to, opening.bottom, 0});
}

// A pane with drawn curtains on the outer face of the solid wall, or on both faces of an inner one.
void DrawBlind(MeshBuilder& mesh, const Wall& wall, const Opening& opening) {
  const float width = opening.to - opening.from;
  for (const float face : {-1.f, 1.f}) {
    if (wall.outside != 0 && face != wall.outside) continue;
    // Depths are measured outward from this face, and only what faces out is drawn.
    const float surface = face * wall.thickness / 2;
    const unsigned shown = (face > 0 ? side::kFront : side::kBack);
    const auto plate = [&](float from, float to, float low, float high, float depth, unsigned sides) {
      mesh.BoxBetween({from, low, surface}, {to, high, surface + face * depth}, sides);
    };
    mesh.Paint(kBlindPane);
    plate(opening.from, opening.to, opening.bottom, opening.top, kLayer, shown);
    // Sky in the upper panes, and curtains drawn back to the sides.
    mesh.Paint(Rgb(0xE4F5FC));
    plate(opening.from, opening.to, opening.top - 0.36f, opening.top - 0.3f, 2 * kLayer, shown);
    mesh.Paint(kCurtain);
    plate(opening.from, opening.from + width * 0.18f, opening.bottom, opening.top, 3 * kLayer, shown);
    plate(opening.to - width * 0.18f, opening.to, opening.bottom, opening.top, 3 * kLayer, shown);
    // The frame, proud of the wall.
    mesh.Paint(wall.frame);
    const unsigned edges = shown | side::kTop | side::kBottom | side::kLeft | side::kRight;
    plate(opening.from - kFrameWidth, opening.from, opening.bottom - kFrameWidth, opening.top + kFrameWidth,
          0.03f, edges);
    plate(opening.to, opening.to + kFrameWidth, opening.bottom - kFrameWidth, opening.top + kFrameWidth,
          0.03f, edges);
    plate(opening.from, opening.to, opening.top, opening.top + kFrameWidth, 0.03f, edges);
    plate(opening.from, opening.to, opening.bottom - kFrameWidth, opening.bottom, 0.03f, edges);
    const int panes = PaneCount(opening);
    for (int pane = 1; pane < panes; ++pane) {
      const float x = std::lerp(opening.from, opening.to, static_cast<float>(pane) / panes);
      plate(x - kFrameWidth / 2, x + kFrameWidth / 2, opening.bottom, opening.top, 0.02f, edges);
    }
    plate(opening.from, opening.to, opening.top - 0.47f, opening.top - 0.43f, 0.02f, edges);
  }
}

void DrawCasing(MeshBuilder& mesh, const Wall& wall, const Opening& opening) {
  mesh.Paint(wall.frame);
  DrawSurround(mesh, opening, kCasingWidth, wall.thickness + 2 * kCasingProud, 0, false);
  if (opening.bottom <= 0) {
    mesh.Paint(kConcrete).Box({(opening.from + opening.to) / 2, 0.005f, 0},
                              {opening.to - opening.from, 0.01f, wall.thickness + 0.06f},
                              side::kTop | side::kFront | side::kBack);
  }
}

void AddSolids(Object& parent, const Wall& wall) {
  const Spot frame = Frame(wall);
  const auto solid = [&](float from, float to, float bottom, float top) {
    if (to - from < 0.01f || top - bottom < 0.01f) return;
    AddSolid(parent, frame, {(from + to) / 2, (bottom + top) / 2, 0},
             {to - from, top - bottom, wall.thickness});
  };
  float start = 0;
  std::vector<Opening> ways;
  for (const Opening& opening : wall.openings) {
    if (opening.kind == Kind::kDoorway || opening.kind == Kind::kGap) ways.push_back(opening);
  }
  std::ranges::sort(ways, {}, &Opening::from);
  for (const Opening& way : ways) {
    // A threshold, so that the floors on either side meet under the doorway.
    if (way.bottom <= 0) {
      AddSolid(parent, frame, {(way.from + way.to) / 2, -kThresholdDepth / 2, 0},
               {way.to - way.from, kThresholdDepth, wall.thickness + 2 * kThresholdReach});
    }
    solid(start, way.from, 0, wall.height);
    solid(way.from, way.to, way.top, wall.height);
    solid(way.from, way.to, 0, way.bottom);
    start = way.to;
  }
  solid(start, Length(wall), 0, wall.height);
}

}  // namespace

std::vector<Opening> Row(float from, float to, int count, float width, float bottom, float top,
                         Opening::Kind kind) {
  std::vector<Opening> openings;
  const float pitch = (to - from) / static_cast<float>(count);
  for (int index = 0; index < count; ++index) {
    const float middle = from + pitch * (static_cast<float>(index) + 0.5f);
    openings.push_back({middle - width / 2, middle + width / 2, bottom, top, kind});
  }
  return openings;
}

void AddWall(Object& parent, const Wall& wall) {
  const Spot frame = Frame(wall);
  AddScenery(parent, "Wall", [wall, frame](MeshBuilder& mesh) {
    const auto local = mesh.At(frame.position, frame.yaw);
    DrawBody(mesh, wall);
    DrawBands(mesh, wall);
    for (const Opening& opening : wall.openings) {
      if (opening.kind == Kind::kWindow) DrawWindow(mesh, wall, opening);
      if (opening.kind == Kind::kBlind) DrawBlind(mesh, wall, opening);
      if (opening.kind == Kind::kDoorway) DrawCasing(mesh, wall, opening);
    }
  });
  const bool glazed =
      std::ranges::any_of(wall.openings, [](const Opening& o) { return o.kind == Kind::kWindow; });
  if (glazed) {
    AddScenery(
        parent, "Glass",
        [wall, frame](MeshBuilder& mesh) {
          const auto local = mesh.At(frame.position, frame.yaw);
          for (const Opening& opening : wall.openings) {
            if (opening.kind == Kind::kWindow) DrawGlass(mesh, opening);
          }
        },
        GlassMaterial());
  }
  AddSolids(parent, wall);
}

}  // namespace content::campus
