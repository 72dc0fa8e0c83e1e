// The pen, single vertices and triangles, and the finished mesh. The shapes are in MeshShapes.cpp.
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {
namespace {

// Vertices nearer to each other than about this many metres count as one point of a surface.
constexpr float kWeldDistance = 1e-4f;

// Rounds to a grid, so 0.50004 and 0.49996 share cell 5000, while 0.50004 and 0.50006 fall into
// neighbouring cells although they are closer.
std::tuple<int, int, int> WeldKey(const Vec3& position) {
  const glm::ivec3 cell{glm::round(position / kWeldDistance)};
  return {cell.x, cell.y, cell.z};
}

}  // namespace

// The pen is saved before its transform changes. The local transform goes on the right, so nested
// scopes build on the ones around them.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Transform& local)
    : _builder(builder), _saved(builder.pen) {
  builder.pen.transform = builder.pen.transform * local;
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
  pen.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
  pen.glow = amount;
  return *this;
}

MeshBuilder& MeshBuilder::Outline(float scale) {
  pen.outline = scale;
  return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
  pen.skin = Skin::Of(bone);
  return *this;
}

MeshBuilder& MeshBuilder::UseMaterial(int material) {
  pen.material = material;
  return *this;
}

// Takes a vertex in the pen's space and stores it in the mesh's. Colour and outline multiply with
// the pen's and the greater glow wins, but the skin stays the vertex's own, so callers that want
// the pen's bone must fill it in.
std::uint32_t MeshBuilder::AddVertex(Vertex vertex) {
  vertex.position = pen.transform.Apply(vertex.position);
  // Dividing by the scale keeps the normal square to a stretched surface: at scale (2, 1, 1) a
  // normal halfway between x and y turns toward y.
  vertex.normal = Normalized(pen.transform.rotation * (vertex.normal / pen.transform.scale));
  vertex.color *= pen.color;
  vertex.glow = std::max(vertex.glow, pen.glow);
  vertex.outline *= pen.outline;
  _vertices.push_back(vertex);
  return VertexCount() - 1;
}

// Leaves the pen's transform, colour, glow and outline out, because AddVertex applies them and
// they would otherwise count twice.
Vertex MeshBuilder::PenVertex(const Vec3& position, const Vec2& uv) const {
  return {.position = position, .uv = uv, .skin = pen.skin};
}

std::uint32_t MeshBuilder::AddPoint(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  return AddVertex({.position = position, .normal = normal, .uv = uv, .skin = pen.skin});
}

// The corners must already be added, and pen.material must not be negative, as it picks the list
// that the triangle joins.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Poles and tips pinch a quad's side to a point, which leaves one of its triangles with nothing to draw.
  const auto same = [this](std::uint32_t one, std::uint32_t other) {
    return Distance(_vertices[one].position, _vertices[other].position) < kWeldDistance / 10;
  };
  if (same(a, b) || same(b, c) || same(c, a)) return;

  const Vec3& scale = pen.transform.scale;
  // A mirroring scale such as (-1, 1, 1) reverses the winding, so two corners are swapped to keep
  // the face outward. Two negative axes cancel out. The pen must still mirror as it did when the
  // corners were added.
  if (scale.x * scale.y * scale.z < 0) std::swap(b, c);
  const auto material = static_cast<std::size_t>(pen.material);
  if (_indices.size() <= material) _indices.resize(material + 1);
  _indices[material].insert(_indices[material].end(), {a, b, c});
}

// Corners go in order around the quad, which is split from a to c. If one side is pinched to a
// point, the other triangle remains.
void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// Replaces the normals from firstVertex on with the average of the faces around each point.
// Vertices doubled at a seam share one sum, so no edge shows there.
void MeshBuilder::SmoothNormals(std::uint32_t firstVertex) {
  std::map<std::tuple<int, int, int>, Vec3> sums;
  std::vector<Vec3*> sumOf;
  for (std::uint32_t index = firstVertex; index < VertexCount(); ++index) {
    // Pointers into the map stay valid as it grows, because its nodes don't move.
    sumOf.push_back(&sums.try_emplace(WeldKey(_vertices[index].position), 0.f).first->second);
  }
  for (const std::vector<std::uint32_t>& indices : _indices) {
    // Triangles are in the order of their making, so those of the new vertices are at the end.
    for (std::size_t end = indices.size(); end >= 3; end -= 3) {
      const std::uint32_t a = indices[end - 3], b = indices[end - 2], c = indices[end - 1];
      // A triangle that joins new vertices to older ones ends the walk too, so a shape to be
      // smoothed should use only its own vertices.
      if (std::min({a, b, c}) < firstVertex) break;
      const Vec3& origin = _vertices[a].position;
      // Left at its full length, twice the triangle's area, so that large faces count for more.
      const Vec3 area = glm::cross(_vertices[b].position - origin, _vertices[c].position - origin);
      for (const std::uint32_t corner : {a, b, c}) *sumOf[corner - firstVertex] += area;
    }
  }
  for (std::uint32_t index = firstVertex; index < VertexCount(); ++index) {
    const Vec3& sum = *sumOf[index - firstVertex];
    // Vertices without a triangle of any area keep the normal they had.
    if (glm::length(sum) > 0) _vertices[index].normal = glm::normalize(sum);
  }
}

// The offset is stored as given, in the finished mesh's space, without the pen's transform.
void MeshBuilder::AddShapeOffset(int shape, std::uint32_t vertex, const Vec3& by) {
  if (static_cast<int>(_shapes.size()) <= shape) _shapes.resize(shape + 1);
  _shapes[shape].offsets.push_back({vertex, by});
}

MeshBuilder& MeshBuilder::Append(const MeshData& mesh) {
  // The transform stays as it is; the scope is there because the loop below changes pen.material.
  const Scope keepPen = At(Transform{});
  const std::uint32_t base = VertexCount();
  const int firstMaterial = pen.material;
  for (const Vertex& vertex : mesh.vertices) AddVertex(vertex);
  for (const MeshData::Section& section : mesh.sections) {
    // Material numbers count from the pen's: section material 1 lands in 3 when the pen is at 2.
    pen.material = firstMaterial + section.material;
    for (std::uint32_t at = section.first; at < section.first + section.count; at += 3) {
      AddTriangle(base + mesh.indices[at], base + mesh.indices[at + 1], base + mesh.indices[at + 2]);
    }
  }
  for (std::size_t shape = 0; shape < mesh.shapes.size(); ++shape) {
    for (const BlendShape::Offset& offset : mesh.shapes[shape].offsets) {
      // An offset is a difference between positions, so it is scaled and turned but not shifted.
      // Shapes join those of the same number already in the builder.
      AddShapeOffset(static_cast<int>(shape), base + offset.vertex,
                     pen.transform.rotation * (pen.transform.scale * offset.by));
    }
  }
  return *this;
}

int MeshBuilder::TriangleCount() const {
  std::size_t corners = 0;
  for (const std::vector<std::uint32_t>& indices : _indices) corners += indices.size();
  return static_cast<int>(corners / 3);
}

// Copies everything, so the builder can go on drawing. With 30 indices for material 0, none for 1
// and 12 for 2, the sections start at 0 and 30 and keep the numbers 0 and 2. The bounds cover the
// vertices at rest, not their blend shapes.
MeshData MeshBuilder::BuildData() const {
  MeshData data{.vertices = _vertices, .shapes = _shapes};
  for (std::size_t material = 0; material < _indices.size(); ++material) {
    const std::vector<std::uint32_t>& indices = _indices[material];
    if (indices.empty()) continue;
    data.sections.push_back({static_cast<int>(material), static_cast<std::uint32_t>(data.indices.size()),
                             static_cast<std::uint32_t>(indices.size())});
    data.indices.insert(data.indices.end(), indices.begin(), indices.end());
  }
  for (const Vertex& vertex : _vertices) data.bounds.Include(vertex.position);
  return data;
}

MeshPtr MeshBuilder::Build() const { return std::make_shared<Mesh>(BuildData()); }

// Drawing waits until the mesh's data is first asked for, so whatever draw refers to must last
// until then.
MeshPtr MeshBuilder::Lazy(std::function<void(MeshBuilder&)> draw) {
  return std::make_shared<Mesh>(std::function<MeshData()>{[draw = std::move(draw)] {
    MeshBuilder builder;
    draw(builder);
    return builder.BuildData();
  }});
}

}  // namespace engine
