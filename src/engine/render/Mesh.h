// Triangles face the side from which their corners run clockwise: the normal is cross(b - a, c - a).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Box3.h"

namespace engine {

// Up to four bones, by their place in SkinnedMeshRenderer::bones, with weights that add up to 1.
struct Skin {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};

  static Skin Of(int bone) { return Between(bone, bone, 0); }
  // `fraction` is the second bone's share.
  static Skin Between(int first, int second, float fraction) {
    return {{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), 0, 0},
            {1 - fraction, fraction, 0, 0}};
  }
};

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  // (0, 0) is the top left corner of the picture.
  Vec2 uv{0};
  Color color = kWhite;
  // From 0 to 1: how far the surface ignores the light, as lamps and screens do.
  float glow = 0;
  // Scales the material's outline here; 0 keeps it off eyes, lips and thin trim.
  float outline = 1;
  Skin skin;
};

// Where some vertices go, relative to their rest, when the shape is fully on.
struct BlendShape {
  struct Offset {
    std::uint32_t vertex;
    Vec3 by;
  };
  std::vector<Offset> offsets;
};

struct MeshData {
  // A run of indices that is drawn with one of the renderer's materials.
  struct Section {
    int material = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Section> sections;
  std::vector<BlendShape> shapes;
  Box3 bounds;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// A shape that never changes and can be shared freely. MeshBuilder makes them.
class Mesh {
 public:
  explicit Mesh(MeshData data) : _data(std::move(data)) {}
  explicit Mesh(std::function<MeshData()> make) : _make(std::move(make)) {}

  const MeshData& Data() const {
    if (_make) {
      _data = _make();
      _make = nullptr;
    }
    return _data;
  }
  const Box3& Bounds() const { return Data().bounds; }
  int TriangleCount() const { return static_cast<int>(Data().indices.size() / 3); }

 private:
  mutable MeshData _data;
  mutable std::function<MeshData()> _make;
};

}  // namespace engine
