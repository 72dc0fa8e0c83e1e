#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/VisibilityZone.h"

namespace engine {
namespace {

// Metres. Smaller cells leave out more that is off screen, at the price of more draw calls. A floor is only
// a few triangles, so it costs less drawn whole than as many calls: its cells are as large as its shade's
// finest picture allows.
constexpr float kCellSize = 24;
constexpr float kFloorCellSize = 48;
// Metres within which floors count as level, and as being at one height.
constexpr float kLevelTolerance = 0.25f;
// The storey of everything that is not a floor.
constexpr int kAnyStorey = std::numeric_limits<int>::min();

// Floors are merged by height, so that each batch of them can take one picture of shade.
int StoreyOf(const Renderable& renderer, const Box3& bounds) {
  const Material& material = *renderer.MaterialAt(0);
  const bool isFloor = material.mainTexture && material.mapping == Material::Mapping::kWorld &&
                       bounds.Size().y < kLevelTolerance;
  return isFloor ? static_cast<int>(std::round(bounds.max.y / kLevelTolerance)) : kAnyStorey;
}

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
  // A cell's x, storey and z, and the distance at which things in it hand over to their stand-ins.
  using Patch = std::tuple<int, int, int, float>;
  std::map<Patch, Box3> patchBounds;
  std::map<std::tuple<Patch, const Material*, const VisibilityZone*, int, bool, float>, std::size_t> batchOf;
  std::vector<std::vector<Piece>> pieces;
  _batches.clear();

  for (const MeshRenderer* renderer : GetScene().FindAll<MeshRenderer>()) {
    if (!renderer->IsLive() || !renderer->mesh || !Merges(*renderer)) continue;
    const Box3 bounds = renderer->WorldBounds();
    const int storey = StoreyOf(*renderer, bounds);
    const glm::ivec3 cell{glm::floor(bounds.Centre() / (storey == kAnyStorey ? kCellSize : kFloorCellSize))};
    const Patch patch{cell.x, storey, cell.z, std::max(renderer->drawDistance, renderer->standInDistance)};
    patchBounds[patch].Include(bounds);

    Batch batch{.zone = renderer->Owner().GetInParents<VisibilityZone>(),
                .layer = renderer->Owner().Layer(),
                .castsShadow = renderer->castsShadow,
                .drawDistance = renderer->drawDistance,
                .standInDistance = renderer->standInDistance};
    for (const MeshData::Section& section : renderer->mesh->Data().sections) {
      batch.material = renderer->MaterialAt(section.material);
      const auto [entry, isNew] = batchOf.try_emplace({patch, batch.material.get(), batch.zone.Get(),
                                                       batch.layer, batch.castsShadow, batch.standInDistance},
                                                      _batches.size());
      if (isNew) {
        _batches.push_back(batch);
        pieces.emplace_back();
      }
      _batches[entry->second].bounds.Include(bounds);
      pieces[entry->second].push_back({renderer, section});
    }
  }
  for (const auto& [key, index] : batchOf) {
    const Patch& patch = std::get<Patch>(key);
    Batch& batch = _batches[index];
    batch.mesh = MergeWhenSeen(std::move(pieces[index]));
    batch.patchBounds = patchBounds[patch];
    if (std::get<1>(patch) != kAnyStorey) batch.shade = GroundShade::For(GetScene(), batch.bounds);
  }
}

}  // namespace engine
