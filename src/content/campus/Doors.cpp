/*
 * Builds doors as small object trees and returns references to the parts that move. A swinging
 * leaf turns under an unrotated hinge, so its stored angles carry the doorway's yaw; a sliding
 * pair hangs under a root that takes the yaw, so its leaves move along plain local x. The meshes
 * are drawn in the leaf's own frame, by lambdas that copy their sizes because they may run after
 * the builder has returned.
 */
#include "content/campus/Doors.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content::campus {
namespace {

using namespace palette;

constexpr float kLeafThickness = 0.045f;
constexpr float kDoorDistance = 60;
constexpr Color kFrame = Rgb(0xB9C2CF);
constexpr Color kPane = Rgb(0xCFEFFA, 0.3f);

void DrawLeaf(MeshBuilder& mesh, float width, float height, const Color& color) {
  const float middle = width / 2;
  mesh.Paint(color).Box({middle, height / 2, 0}, {width, height, kLeafThickness});
  // A window at eye height, a kick plate and a handle on both faces.
  mesh.Paint(kSnow);
  for (const float face : {-1.f, 1.f}) {
    // Sets the 6 mm trims on the leaf's face, from 0.0225 to 0.0285 m out from its middle.
    const float z = face * (kLeafThickness / 2 + 0.003f);
    mesh.Box({middle, height * 0.7f, z}, {width * 0.5f, height * 0.28f, 0.006f});
    mesh.Paint(Shaded(color, 0.85f)).Box({middle, 0.12f, z}, {width - 0.08f, 0.2f, 0.006f});
    mesh.Paint(kSteel).Box({width - 0.1f, height * 0.45f, z * 1.8f}, {0.14f, 0.03f, 0.03f});
    // The handle left the pen on steel, and the next face starts with its window surround.
    mesh.Paint(kSnow);
  }
  // One pane goes right through the leaf and ends 0.0295 m out, 1 mm proud of the surround on both
  // faces.
  mesh.Paint(Rgb(0xCDEAF5))
      .Box({middle, height * 0.7f, 0}, {width * 0.44f, height * 0.24f, kLeafThickness + 0.014f});
}

void DrawGlassLeaf(MeshBuilder& frame, float width, float height) {
  frame.Paint(kFrame);
  const float half = width / 2;
  frame.Box({-half + 0.03f, height / 2, 0}, {0.06f, height, 0.05f});
  frame.Box({half - 0.03f, height / 2, 0}, {0.06f, height, 0.05f});
  frame.Box({0, height - 0.04f, 0}, {width, 0.08f, 0.05f});
  frame.Box({0, 0.06f, 0}, {width, 0.12f, 0.05f});
  frame.Paint(kSteel).Box({half * (width > 0 ? 0.7f : 0.7f), 1.0f, 0}, {0.03f, 0.5f, 0.08f});
}

}  // namespace

SwingDoor AddSwingDoor(Object& parent, const Spot& doorway, float width, float height, const Color& color,
                       float openTurn) {
  Object& hinge = parent.AddChild("Hinge", doorway.At({-width / 2, 0, 0}));
  Object& leaf = hinge.AddChild("Door");
  auto& drawn = leaf.Add<MeshRenderer>(
      MeshBuilder::Lazy([=](MeshBuilder& mesh) { DrawLeaf(mesh, width - 0.02f, height - 0.02f, color); }));
  drawn.drawDistance = kDoorDistance;
  auto& solid = leaf.Add<BoxCollider>(Vec3{width, height, kLeafThickness}, Vec3{width / 2, height / 2, 0});
  solid.shapesNavMesh = false;
  solid.SetEnabled(false);

  // With yaw 90 and the default turn, closed is 90 and open is 190.
  SwingDoor door{.leaf = leaf,
                 .openAngles = {0, doorway.yaw + openTurn, 0},
                 .closedAngles = {0, doorway.yaw, 0},
                 .doorway = parent.AddChild("Doorway", doorway.position)};
  leaf.SetLocalRotation(Euler(door.openAngles));
  door.doorway->SetLocalRotation(Euler(0, doorway.yaw, 0));
  return door;
}

SlidingDoor AddSlidingDoor(Object& parent, const Spot& doorway, float height) {
  // A leaf is as wide as its travel: centred 0.75 m from the middle it covers half of the 3 m
  // opening, and a full slide clears it.
  constexpr float kWidth = SlidingDoor::kTravel;
  Object& root = parent.AddChild("SlidingDoor", doorway.position);
  root.SetLocalRotation(Euler(0, doorway.yaw, 0));
  SlidingDoor door{.root = root};
  for (const float side : {-1.f, 1.f}) {
    Object& leaf = root.AddChild(side < 0 ? "Left" : "Right", {side * kWidth / 2, 0, 0});
    auto& frame = leaf.Add<MeshRenderer>(MeshBuilder::Lazy([=](MeshBuilder& mesh) {
      // Mirrors the right leaf, so that both handles come near the edges where the leaves meet.
      // The mirroring lasts as long as this local does.
      const auto mirrored = mesh.At(Vec3{0}, kNoRotation, {-side, 1, 1});
      DrawGlassLeaf(mesh, kWidth, height);
    }));
    frame.drawDistance = kDoorDistance;
    AddMesh(leaf, "Pane", MeshBuilder::Lazy([=](MeshBuilder& mesh) {
              mesh.Paint(kPane).Panel({0, height / 2, 0}, {kWidth - 0.1f, height - 0.18f});
            }),
            GlassMaterial())
        .drawDistance = kDoorDistance;
    (side < 0 ? door.left : door.right) = leaf;
  }
  return door;
}

}  // namespace content::campus
