#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Viewpoint.h"

namespace engine {

// The graphics card's copies of meshes and textures. Each is made on first use and freed once its original is
// gone.
class GpuStore {
 public:
  explicit GpuStore(DrawStats& stats) : _stats(stats) {}

  void BeginFrame();
  unsigned TextureName(const TexturePtr& texture);
  void BindTexture(int unit, const TexturePtr& texture);

  // Both use the program in use. A skinned mesh is posed once a frame, however many passes draw it.
  void Draw(const DrawItem& item);
  void Draw(const MeshPtr& mesh);
  // For geometry that is different every frame.
  void DrawOnce(const MeshData& data);

 private:
  struct Buffers {
    unsigned layout = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
  };
  struct StoredMesh {
    std::weak_ptr<const Mesh> original;
    Buffers buffers;
  };
  struct StoredTexture {
    std::weak_ptr<const Texture> original;
    unsigned name = 0;
  };

  static void Upload(Buffers& buffers, const MeshData& data, unsigned usage);
  static void Free(StoredMesh& mesh);
  const Buffers& BuffersOf(const MeshPtr& mesh);
  void BindPose(const SkinnedMeshRenderer& renderer);
  void DrawRange(std::size_t first, std::size_t count);

  DrawStats& _stats;
  std::map<const Mesh*, StoredMesh> _meshes;
  std::map<const Texture*, StoredTexture> _textures;
  Buffers _stream;
  std::vector<unsigned> _poseBuffers;
  std::map<const SkinnedMeshRenderer*, unsigned> _posed;
  std::vector<Vec3> _positions;
  std::vector<Vec3> _normals;
};

}  // namespace engine
