#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Which sides of a box to make. Leaving out those that nobody sees saves triangles.
namespace side {
inline constexpr unsigned kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kBack = 16, kFront = 32;
inline constexpr unsigned kWalls = kLeft | kRight | kBack | kFront;
inline constexpr unsigned kAll = kWalls | kBottom | kTop;
inline constexpr unsigned kNoBottom = kWalls | kTop;
}  // namespace side

enum class Shading { kSmooth, kFlat };

struct LoftOptions {
  // Whether each ring's last point joins its first.
  bool closed = true;
  bool capStart = false;
  bool capEnd = false;
  Shading shading = Shading::kSmooth;
};

// Gathers shapes into one mesh. Each shape takes its place, colour and bones from the pen.
//
//   MeshBuilder lamp;
//   lamp.Paint(palette::kIron).Cylinder({0, 0, 0}, 0.05f, 3);
//   lamp.Paint(palette::kLampLight).Glow(1).Sphere({0, 3.1f, 0}, 0.2f);
//   MeshPtr mesh = lamp.Build();
//
// Faces show on the side from which their corners run clockwise. Mirroring transforms keep them outward.
class MeshBuilder {
 public:
  struct Pen {
    Transform transform;
    // Multiplies the colours of vertices and meshes that are handed in.
    Color color = kWhite;
    float glow = 0;
    float outline = 1;
    // Given to every shape; vertices that are handed in keep their own.
    Skin skin;
    // Which of the renderer's materials draws the triangles.
    int material = 0;
  };

  // Puts the pen back as it was when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    Scope(MeshBuilder& builder, const Transform& local);
    Scope(const Scope&) = delete;
    ~Scope() { _builder.pen = _saved; }

   private:
    MeshBuilder& _builder;
    Pen _saved;
  };

  Pen pen;

  MeshBuilder& Paint(const Color& color);
  MeshBuilder& Glow(float amount);
  MeshBuilder& Outline(float scale);
  MeshBuilder& Bone(int bone);
  MeshBuilder& UseMaterial(int material);
  // Draws in a space within the present one while the result lives: `const auto arm = builder.At(...);`
  Scope At(const Transform& local) { return {*this, local}; }
  Scope At(const Vec3& position, const Quat& rotation = kNoRotation, const Vec3& scale = Vec3{1}) {
    return At(Transform{position, rotation, scale});
  }
  Scope At(const Vec3& position, float yaw) { return At(position, Euler(0, yaw, 0)); }

  // Flat faces. A quad's corners are bottom left, top left, top right, bottom right of its picture.
  MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
  MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvMin = Vec2{0},
                    const Vec2& uvMax = Vec2{1});
  // Upright and facing -z, so that it reads for someone who looks along +z.
  MeshBuilder& Panel(const Vec3& centre, const Vec2& size, const Vec2& uvMin = Vec2{0},
                     const Vec2& uvMax = Vec2{1});
  // Level and facing up; sizes and outlines are (x, z). An outline may be concave and run either way.
  MeshBuilder& Floor(const Vec3& centre, const Vec2& size, const Vec2& uvMin = Vec2{0},
                     const Vec2& uvMax = Vec2{1});
  MeshBuilder& Disc(const Vec3& centre, float radius, int sides = 12);
  MeshBuilder& Polygon(const std::vector<Vec2>& outline, float height);

  // 12 triangles, and 44 with bevels.
  MeshBuilder& Box(const Vec3& centre, const Vec3& size, unsigned sides = side::kAll);
  MeshBuilder& BoxBetween(const Vec3& corner, const Vec3& opposite, unsigned sides = side::kAll);
  MeshBuilder& BevelledBox(const Vec3& centre, const Vec3& size, float bevel);
  // An (x, z) outline raised from one height to another.
  MeshBuilder& Extrude(const std::vector<Vec2>& outline, float bottom, float top);
  // An (x, y) outline drawn out along z: gables, blades, brackets.
  MeshBuilder& ExtrudeZ(const std::vector<Vec2>& outline, float back, float front);

  // Round shapes stand on `base` and rise along y; their ends are closed.
  MeshBuilder& Cylinder(const Vec3& base, float radius, float height, int sides = 8);
  MeshBuilder& Cone(const Vec3& base, float radius, float topRadius, float height, int sides = 8);
  MeshBuilder& Sphere(const Vec3& centre, float radius, int sides = 10, int rings = 6);
  MeshBuilder& Ellipsoid(const Vec3& centre, const Vec3& radii, int sides = 10, int rings = 6,
                         Shading shading = Shading::kSmooth);
  // Spins (radius, height) points, listed upward along the outside, about y. Repeat a point for a crease.
  MeshBuilder& Lathe(const Vec3& base, const std::vector<Vec2>& profile, int sides = 10,
                     Shading shading = Shading::kSmooth);
  MeshBuilder& Rod(const Vec3& from, const Vec3& to, float radius, int sides = 6);
  // Follows a path, with a radius for each point; the last radius serves the rest.
  MeshBuilder& Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);

  // Joins rings of equally many points. Closed rings face outward whichever way they run; an open sheet
  // faces cross(next ring - this ring, next point - this point). Normals are worked out here.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options = {});
  // The same with a colour, picture position and bones for each point.
  MeshBuilder& LoftVertices(const std::vector<std::vector<Vertex>>& rings, const LoftOptions& options = {});

  // Copies another mesh in, with its blend shapes; its materials count on from the pen's.
  MeshBuilder& Append(const MeshData& mesh);
  MeshBuilder& Append(const MeshPtr& mesh) { return Append(mesh->Data()); }

  // For shapes of one's own.
  std::uint32_t AddVertex(Vertex vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(_vertices.size()); }
  // As stored, in the mesh's own space: for gradients, weights and dents after a shape is made.
  std::vector<Vertex>& Vertices() { return _vertices; }
  // Works out the normals from that vertex on, as one smooth surface even across seams.
  void SmoothNormals(std::uint32_t firstVertex = 0);
  // Moves a vertex, in the mesh's own space, when that blend shape is on.
  void AddShapeOffset(int shape, std::uint32_t vertex, const Vec3& by);

  int TriangleCount() const;
  MeshData BuildData() const;
  MeshPtr Build() const;
  // A mesh that is put together only when it is first drawn, so that loading stays quick.
  static MeshPtr Lazy(std::function<void(MeshBuilder&)> draw);

 private:
  std::uint32_t AddPoint(const Vec3& position, const Vec3& normal, const Vec2& uv);
  void AddFlatFace(const std::vector<Vertex>& corners);
  void AddOutwardFace(const Vec3& inside, std::vector<Vec3> corners);
  Vertex PenVertex(const Vec3& position, const Vec2& uv = Vec2{0}) const;

  std::vector<Vertex> _vertices;
  // By material.
  std::vector<std::vector<std::uint32_t>> _indices;
  std::vector<BlendShape> _shapes;
};

}  // namespace engine
