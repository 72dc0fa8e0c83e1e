// Cuts a detailed mesh down to a coarse one for drawing far away, keeping its outline, its skinning and where
// one colour meets another.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Triangles as corners, each triangle with one flat colour of its own.
struct FlatColoredMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // One for each triangle.
  std::vector<Color> colors;
};

// At most `triangles` triangles, in one section, fewer only where collapsing more would fold the surface
// over. Corners at the same place are welded first, so that separate pieces which touch are cut down as one.
MeshData Simplify(const FlatColoredMesh& mesh, int triangles);

}  // namespace engine
