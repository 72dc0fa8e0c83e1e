/*
 * Uploads meshes and textures on demand and issues the draw calls. Copies are keyed by the
 * original's address, and a weak pointer beside each tells whether that original still lives. The
 * Draw methods and DrawOnce bind a vertex layout and end in DrawRange, which also counts the
 * statistics. BeginFrame must run once before each frame's draws, or skinned meshes would keep
 * their last pose.
 */
#include "engine/render/passes/GpuStore.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// As in mesh.glsl.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kTraits, kRestPosition };
// Outlines are stored as a share of this and clamped beyond it: a width of 1 becomes 0.25 * 255 +
// 0.5, cut to 64.
constexpr float kWidestOutline = 4;

using Bytes = glm::vec<4, std::uint8_t>;

struct PackedVertex {
  Vec3 position;
  glm::vec<4, std::int8_t> normal;
  Vec2 uv;
  Bytes color;
  Bytes traits;
};

Bytes ToBytes(const Vec4& shares) { return Bytes{glm::clamp(shares, 0.f, 1.f) * 255.f + 0.5f}; }

// Normal components must lie within -1 and 1, since 127 times each has to fit a signed byte.
PackedVertex Pack(const Vertex& vertex) {
  return {vertex.position, Vec4{vertex.normal * 127.f, 0}, vertex.uv, ToBytes(vertex.color),
          ToBytes({vertex.glow, vertex.outline / kWidestOutline, 0, 0})};
}

// GL records the array buffer bound at this moment in the bound layout, so bind both first. Byte
// types are normalised, floats are passed as they are.
void Point(Attribute attribute, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride,
                        reinterpret_cast<const void*>(offset));
}

void PointAtRestPose() {
  Point(kPosition, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
  Point(kNormal, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
}

template <class T>
GLsizeiptr ByteCount(const std::vector<T>& values) {
  return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

// Filtering straight alpha would bleed the colour of clear pixels into a shape's edges.
void Premultiply(Pixels& pixels) {
  // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
  for (std::size_t at = 0; at < pixels.bytes.size(); at += 4) {
    for (std::size_t channel = at; channel < at + 3; ++channel) {
      pixels.bytes[channel] =
          static_cast<std::uint8_t>((pixels.bytes[channel] * pixels.bytes[at + 3] + 127) / 255);
    }
  }
}

GLuint UploadTexture(const Texture& texture) {
  Pixels pixels = texture.Paint();
  Premultiply(pixels);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.bytes.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  const GLint wrap = texture.Wrap() == TextureWrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return name;
}

template <class Stored, class Free>
void ForgetOrphans(Stored& stored, Free free) {
  for (auto entry = stored.begin(); entry != stored.end();) {
    const bool orphaned = entry->second.original.expired();
    if (orphaned) free(entry->second);
    entry = orphaned ? stored.erase(entry) : std::next(entry);
  }
}

}  // namespace

void GpuStore::BeginFrame() {
  // Only the assignments are dropped; the buffers in `_poseBuffers` are handed out again.
  _posed.clear();
  ForgetOrphans(_meshes, Free);
  ForgetOrphans(_textures, [](StoredTexture& texture) { glDeleteTextures(1, &texture.name); });
}

void GpuStore::Free(StoredMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.buffers.layout);
  glDeleteBuffers(1, &mesh.buffers.vertices);
  glDeleteBuffers(1, &mesh.buffers.indices);
}

unsigned GpuStore::TextureName(const TexturePtr& texture) {
  StoredTexture& stored = _textures[texture.get()];
  // A new entry's empty weak pointer counts as expired. So does that of a dead texture whose
  // address a new one has taken, and then the old copy is deleted first.
  if (stored.original.expired()) {
    glDeleteTextures(1, &stored.name);
    stored = {texture, UploadTexture(*texture)};
  }
  return stored.name;
}

void GpuStore::BindTexture(int unit, const TexturePtr& texture) {
  // The unit is chosen first because TextureName may upload, which binds the new texture to
  // whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, TextureName(texture));
}

void GpuStore::Upload(Buffers& buffers, const MeshData& data, unsigned usage) {
  if (!buffers.layout) {
    glGenVertexArrays(1, &buffers.layout);
    glGenBuffers(1, &buffers.vertices);
    glGenBuffers(1, &buffers.indices);
  }
  std::vector<PackedVertex> packed;
  packed.reserve(data.vertices.size());
  for (const Vertex& vertex : data.vertices) packed.push_back(Pack(vertex));

  // The layout must be bound before the index buffer, because that binding is stored in it.
  glBindVertexArray(buffers.layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, ByteCount(data.indices), data.indices.data(), usage);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
  glBufferData(GL_ARRAY_BUFFER, ByteCount(packed), packed.data(), usage);
  PointAtRestPose();
  Point(kUv, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
  Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
  Point(kTraits, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, traits));
  // This reads the same bytes as kPosition, but BindPose leaves it alone, so a posed vertex still
  // has its rest position.
  Point(kRestPosition, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
}

const GpuStore::Buffers& GpuStore::BuffersOf(const MeshPtr& mesh) {
  StoredMesh& stored = _meshes[mesh.get()];
  if (stored.original.expired()) {
    stored.original = mesh;
    // Data is read only on this first upload. If the address was reused, the dead mesh's buffers
    // are refilled.
    Upload(stored.buffers, mesh->Data(), GL_STATIC_DRAW);
  }
  return stored.buffers;
}

void GpuStore::BindPose(const SkinnedMeshRenderer& renderer) {
  const auto [entry, isNew] = _posed.try_emplace(&renderer);
  if (isNew) {
    // `_posed` already counts this renderer: the third one in a frame takes buffer 2, and a buffer
    // is made only if fewer than three exist.
    if (_poseBuffers.size() < _posed.size()) glGenBuffers(1, &_poseBuffers.emplace_back());
    entry->second = _poseBuffers[_posed.size() - 1];
  }
  glBindBuffer(GL_ARRAY_BUFFER, entry->second);
  if (isNew) {
    renderer.Pose(_positions, _normals);
    _positions.insert(_positions.end(), _normals.begin(), _normals.end());
    glBufferData(GL_ARRAY_BUFFER, ByteCount(_positions), _positions.data(), GL_STREAM_DRAW);
  }
  Point(kPosition, 3, GL_FLOAT, sizeof(Vec3), 0);
  // Normals follow all the positions in the one buffer: with 1000 vertices they start at byte
  // 12000. Pose must therefore give one position per vertex.
  Point(kNormal, 3, GL_FLOAT, sizeof(Vec3), renderer.mesh->Data().vertices.size() * sizeof(Vec3));
}

void GpuStore::Draw(const DrawItem& item) {
  const Buffers& buffers = BuffersOf(item.mesh);
  glBindVertexArray(buffers.layout);
  if (item.skinned) BindPose(*item.skinned);
  DrawRange(item.section.first, item.section.count);
  // The layout belongs to the mesh, not the renderer, so without this the next unskinned draw of
  // the mesh would show this pose.
  if (item.skinned) {
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    PointAtRestPose();
  }
}

void GpuStore::Draw(const MeshPtr& mesh) {
  glBindVertexArray(BuffersOf(mesh).layout);
  DrawRange(0, mesh->Data().indices.size());
}

void GpuStore::DrawOnce(const MeshData& data) {
  if (data.indices.empty()) return;
  // Upload leaves the stream's layout bound for the draw, and replaces the contents on each call.
  Upload(_stream, data, GL_STREAM_DRAW);
  DrawRange(0, data.indices.size());
}

void GpuStore::DrawRange(std::size_t first, std::size_t count) {
  // GL wants the offset in bytes: index 300 starts at byte 1200.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
  _stats.triangles += static_cast<int>(count / 3);
  ++_stats.batches;
}

}  // namespace engine
