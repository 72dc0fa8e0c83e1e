/*
 * Builds meshes and judges the finished triangles by geometry, not against stored vertex lists. A
 * table of solids is drawn plain and mirrored, then checked for volume and for normals that agree
 * with the faces. A second test appends a finished part under a turned pen and checks that data
 * tied to vertex numbers still finds its vertices.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Comes out right only for a closed surface whose every triangle faces outward.
float EnclosedVolume(const MeshData& mesh) {
  float volume = 0;
  for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
    const auto corner = [&](int index) { return mesh.vertices[mesh.indices[at + index]].position; };
    // Signed volume between the triangle and the origin: on a closed surface the parts outside the
    // solid cancel, so its position does not matter, while a triangle wound the wrong way is
    // subtracted.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

bool NormalsFollowFaces(const MeshData& mesh) {
  for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
    const auto corner = [&](int index) { return mesh.vertices[mesh.indices[at + index]]; };
    const Vec3 face =
        glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Summing the three normals allows for smooth shading; zero fails too, so a triangle without
    // area is rejected.
    if (glm::dot(face, corner(0).normal + corner(1).normal + corner(2).normal) <= 0) return false;
  }
  return true;
}

std::vector<Vec3> Square(float y) { return {{0, y, 0}, {1, y, 0}, {1, y, 1}, {0, y, 1}}; }

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenInAMirror) {
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const LoftOptions capped{.capStart = true, .capEnd = true};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> draw;
    float volume;
  } solids[] = {
      {"box",
       [](MeshBuilder& mesh) {
         mesh.Box({1, 2, 3}, {1, 2, 3});
       },
       6},
      {"bevelled box",
       [](MeshBuilder& mesh) {
         // Cutting twelve edges of length 2 by 0.1 takes about 12 * 0.01 = 0.12 from 8, slightly
         // less where the cuts meet.
         mesh.BevelledBox({1, 2, 3}, Vec3{2}, 0.1f);
       },
       7.885f},
      {"four-sided cylinder",
       [](MeshBuilder& mesh) {
         // Four sides on radius 1 make a square of area 2, times height 2.
         mesh.Cylinder({1, 2, 3}, 1, 2, 4);
       },
       4},
      {"three-sided cone",
       [](MeshBuilder& mesh) {
         mesh.Cone({1, 2, 3}, 1, 0, 3, 3);
       },
       1.299f},
      {"sphere",
       [](MeshBuilder& mesh) {
         mesh.Sphere({1, 2, 3}, 1, 96, 48);
       },
       4.18f},
      {"concave prism", [&](MeshBuilder& mesh) { mesh.Extrude(ell, 1, 3); }, 6},
      {"concave gable",
       [&](MeshBuilder& mesh) {
         mesh.ExtrudeZ({ell.rbegin(), ell.rend()}, 1, 2);
       },
       3},
      {"rising loft",
       [&](MeshBuilder& mesh) {
         mesh.Loft({Square(1), Square(3)}, capped);
       },
       2},
      {"falling loft",
       [&](MeshBuilder& mesh) {
         mesh.Loft({Square(3), Square(1)}, capped);
       },
       2},
      {"tube",
       [](MeshBuilder& mesh) {
         mesh.Tube({{1, 1, 1}, {1, 1, 2}, {1, 1, 4}}, {1}, 4);
       },
       6},
  };
  for (const auto& solid : solids) {
    for (const float mirror : {1.f, -1.f}) {
      MeshBuilder builder;
      // A scale of -1 in x reverses the winding, so the triangles must be turned back for the
      // volume to stay positive.
      builder.pen.transform = {{0, 1, 0}, Euler(20, 30, 0), {mirror, 1, 1}};
      solid.draw(builder);
      EXPECT_NEAR(EnclosedVolume(builder.BuildData()), solid.volume, 0.01f) << solid.name << " " << mirror;
      EXPECT_TRUE(NormalsFollowFaces(builder.BuildData())) << solid.name << " " << mirror;
    }
  }
}

TEST(MeshBuilder, AppendingKeepsMaterialsBonesAndBlendShapesWithTheirVertices) {
  MeshBuilder part;
  part.Bone(3).UseMaterial(1).Panel(Vec3{0}, Vec2{1}).AddShapeOffset(2, 1, kForward);

  MeshBuilder whole;
  whole.Triangle(Vec3{0}, kUp, kRight);
  {
    // Named so that the placement is still in force when Append runs.
    const auto turned = whole.At({5, 0, 0}, 90);
    whole.Append(part.Build());
  }
  const MeshData mesh = whole.BuildData();

  ASSERT_EQ(mesh.sections.size(), 2);
  EXPECT_EQ(mesh.sections[1].material, 1);
  EXPECT_EQ(mesh.sections[1].count, 6);
  const BlendShape::Offset offset = mesh.shapes.at(2).offsets.at(0);
  // A quarter turn about y takes forward to right: the offset has to turn along with the
  // positions.
  EXPECT_LT(Distance(offset.by, kRight), 1e-5f);
  EXPECT_LT(Distance(mesh.vertices[offset.vertex].position, {5, 0.5f, 0.5f}), 1e-5f);
  EXPECT_EQ(mesh.vertices[offset.vertex].skin.bones[0], 3);
}

}  // namespace
}  // namespace engine
