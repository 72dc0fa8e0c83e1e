#include "engine/render/StaticBatches.h"

#include <map>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/VisibilityZone.h"

namespace engine {
namespace {

// Metres. Smaller cells leave out more that is off screen, at the price of more draw calls.
constexpr Vec3 kCellSize{16, 64, 16};

struct Piece {
  const MeshRenderer* renderer;
  MeshData::Section section;
};

void AppendPiece(MeshBuilder& builder, const Piece& piece) {
  constexpr auto kNotCopied = ~std::uint32_t{0};
  const MeshData& data = piece.renderer->mesh->Data();
  builder.pen.transform = piece.renderer->Owner().World();
  builder.Paint(piece.renderer->tint);

  std::vector<std::uint32_t> copies(data.vertices.size(), kNotCopied);
  const auto copyOf = [&](std::uint32_t corner) {
    const std::uint32_t vertex = data.indices[corner];
    if (copies[vertex] == kNotCopied) copies[vertex] = builder.AddVertex(data.vertices[vertex]);
    return copies[vertex];
  };
  for (std::uint32_t at = piece.section.first; at < piece.section.first + piece.section.count; at += 3) {
    const std::uint32_t a = copyOf(at), b = copyOf(at + 1), c = copyOf(at + 2);
    builder.AddTriangle(a, b, c);
  }
}

MeshPtr MergeWhenSeen(std::vector<Piece> pieces) {
  return MeshBuilder::Lazy([pieces = std::move(pieces)](MeshBuilder& builder) {
    for (const Piece& piece : pieces) AppendPiece(builder, piece);
  });
}

}  // namespace

const std::vector<StaticBatches::Batch>& StaticBatches::All() {
  if (_stale) Merge();
  _stale = false;
  return _batches;
}

void StaticBatches::Merge() {
  using Key = std::tuple<const Material*, const VisibilityZone*, int, bool, float, float, int, int, int>;
  std::map<Key, std::size_t> batchOf;
  std::vector<std::vector<Piece>> pieces;
  _batches.clear();

  for (const MeshRenderer* renderer : GetScene().FindAll<MeshRenderer>()) {
    if (!renderer->IsLive() || !renderer->mesh || !Merges(*renderer)) continue;
    const Box3 bounds = renderer->WorldBounds();
    const glm::ivec3 cell{glm::floor(bounds.Centre() / kCellSize + Vec3{0, 0.5f, 0})};
    auto* zone = renderer->Owner().GetInParents<VisibilityZone>();
    const int layer = renderer->Owner().Layer();
    for (const MeshData::Section& section : renderer->mesh->Data().sections) {
      const MaterialPtr& material = renderer->MaterialAt(section.material);
      const Key key{material.get(),
                    zone,
                    layer,
                    renderer->castsShadow,
                    renderer->drawDistance,
                    renderer->standInDistance,
                    cell.x,
                    cell.y,
                    cell.z};
      const auto [entry, isNew] = batchOf.try_emplace(key, _batches.size());
      if (isNew) {
        _batches.push_back({nullptr,
                            {},
                            material,
                            zone,
                            layer,
                            renderer->castsShadow,
                            renderer->drawDistance,
                            renderer->standInDistance});
        pieces.emplace_back();
      }
      _batches[entry->second].bounds.Include(bounds);
      pieces[entry->second].push_back({renderer, section});
    }
  }
  for (std::size_t at = 0; at < _batches.size(); ++at)
    _batches[at].mesh = MergeWhenSeen(std::move(pieces[at]));
}

}  // namespace engine
