/*
 * Merges the shown parts of a figure into coarse skinned meshes and puts them into its LodGroup as
 * the farther levels. Each LateUpdate compares what is shown with what was last merged; on a
 * change PiecesOf breaks the parts into sections and StandInMesh turns these into a mesh, whose
 * triangles are merged and simplified only when it is first needed. Equal figures share one mesh
 * through a cache of weak pointers. Arrange then runs every frame, but rebuilds the group's levels
 * only if they are not already its own.
 */
#include "engine/render/SkinnedStandIn.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshSimplifier.h"

namespace engine {
namespace {

// What a part's section is merged from: its shape, the picture that colours it, and how it sits on the
// stand-in's skeleton.
struct Piece {
  MeshPtr mesh;
  MeshData::Section section;
  Material::Mapping mapping;
  TexturePtr picture;
  Color tint;
  // For each of the part's bones, that bone's place among the stand-in's, and the way from the part's space
  // into the stand-in's.
  std::vector<std::uint8_t> bones;
  std::vector<Mat4> toStandIn;

  // The matrices are spread out into floats because the key orders a std::map, and glm matrices
  // have no less-than of their own.
  auto Key() const {
    std::vector<float> placement;
    for (const Mat4& matrix : toStandIn) {
      for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) placement.push_back(matrix[column][row]);
      }
    }
    return std::tuple{mesh.get(), section.first, section.count, picture.get(), tint.r,
                      tint.g,     tint.b,        bones,         placement};
  }
};

// Pictures kept as pixels for as long as the picture lives: a texture paints afresh whenever it is asked.
const Pixels& PixelsOf(const TexturePtr& picture) {
  static std::map<const Texture*, std::pair<std::weak_ptr<const Texture>, Pixels>> painted;
  // Entries are found by address, and a new texture may be given the address of a dead one.
  // Dropping the dead first ensures that it is not handed the old one's pixels.
  std::erase_if(painted, [](const auto& entry) { return entry.second.first.expired(); });
  auto& entry = painted[picture.get()];
  if (entry.first.expired()) entry = {picture, picture->Paint()};
  return entry.second;
}

Color Sample(const Pixels& pixels, const Vec2& uv) {
  if (pixels.width == 0 || pixels.height == 0) return kWhite;
  // On a picture 4 pixels wide, u = 0.5 reads column 2; u = 1 would read column 4 and is held to
  // 3. Points outside the picture take its edge.
  const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels.width)), 0, pixels.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(pixels.height)), 0, pixels.height - 1);
  return pixels.At(x, y);
}

// The colour that the material gives a vertex of that colour at that point of its picture.
Color Painted(const Piece& piece, const Pixels* pixels, const Color& color, const Vec2& uv) {
  Color result = color;
  if (pixels && piece.mapping == Material::Mapping::kDecal) {
    const Color paint = Sample(*pixels, uv);
    // Paint with an alpha of 0.25 covers a quarter of the vertex's colour, and the vertex keeps
    // its own alpha. With any mapping but these two the picture is left out and only the tint
    // applies.
    result = Color{glm::mix(Vec3{color}, Vec3{paint}, paint.a), color.a};
  } else if (pixels && piece.mapping == Material::Mapping::kUv) {
    result *= Sample(*pixels, uv);
  }
  return result * piece.tint;
}

void AddPiece(FlatColoredMesh& merged, const Piece& piece) {
  const MeshData& data = piece.mesh->Data();
  const Pixels* pixels = piece.picture ? &PixelsOf(piece.picture) : nullptr;
  const auto first = static_cast<std::uint32_t>(merged.vertices.size());
  std::map<std::uint32_t, std::uint32_t> placed;
  const auto place = [&](std::uint32_t index) {
    // The new index is worked out before the entry goes in: with first = 10 and two vertices
    // placed, the next is 12. That matches its place in merged.vertices only because each fresh
    // entry is followed by exactly one push_back.
    const auto [found, fresh] = placed.emplace(index, first + static_cast<std::uint32_t>(placed.size()));
    if (!fresh) return found->second;
    Vertex vertex = data.vertices[index];
    const std::size_t bone = std::min<std::size_t>(vertex.skin.bones[0], piece.bones.size() - 1);
    const Mat4& move = piece.toStandIn[bone];
    vertex.position = Vec3{move * Vec4{vertex.position, 1}};
    vertex.normal = Normalized(Vec3{move * Vec4{vertex.normal, 0}});
    // Renumbered only after the matrix was chosen, since that choice needs the part's own bone
    // number. The weights stay as they were.
    for (std::uint8_t& slot : vertex.skin.bones) {
      slot = piece.bones[std::min<std::size_t>(slot, piece.bones.size() - 1)];
    }
    merged.vertices.push_back(vertex);
    return found->second;
  };
  for (std::uint32_t corner = piece.section.first; corner + 2 < piece.section.first + piece.section.count;
       corner += 3) {
    Color color{0};
    Vec2 middle{0};
    for (int side = 0; side < 3; ++side) {
      const Vertex& vertex = data.vertices[data.indices[corner + side]];
      color += Painted(piece, pixels, vertex.color, vertex.uv);
      middle += vertex.uv / 3.f;
      merged.indices.push_back(place(data.indices[corner + side]));
    }
    // The triangle's one colour is the mean of four samples, its three corners and its middle, so
    // that a detail between the corners still counts. The middle borrows the first corner's vertex
    // colour.
    const Color centre = data.vertices[data.indices[corner]].color;
    color += Painted(piece, pixels, centre, middle);
    merged.colors.push_back(color / 4.f);
  }
}

void Append(MeshData& whole, const MeshData& part) {
  const auto first = static_cast<std::uint32_t>(whole.vertices.size());
  whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
  for (const std::uint32_t index : part.indices) whole.indices.push_back(first + index);
  whole.bounds.Include(part.bounds);
  // One section over all the indices replaces the earlier ones, so the merged mesh needs a single
  // material.
  whole.sections = {{0, 0, static_cast<std::uint32_t>(whole.indices.size())}};
}

FlatColoredMesh Flattened(const MeshData& mesh) {
  FlatColoredMesh flat{mesh.vertices, mesh.indices, {}};
  for (std::size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
    flat.colors.push_back(mesh.vertices[mesh.indices[corner]].color);
  }
  return flat;
}

MeshPtr StandInMesh(std::vector<Piece> pieces, int triangles) {
  using Key = std::vector<decltype(pieces.front().Key())>;
  static std::map<std::pair<Key, int>, std::weak_ptr<const Mesh>> made;
  std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
  Key key;
  for (const Piece& piece : pieces) key.push_back(piece.Key());
  // The key must be complete by now, because the pieces are moved into the mesh's builder below.
  // The triangle limit is part of it, so each level gets a mesh of its own.
  std::weak_ptr<const Mesh>& entry = made[{key, triangles}];
  if (MeshPtr mesh = entry.lock()) return mesh;
  // Worked out when it is first drawn: many figures are never seen from far off.
  auto mesh = std::make_shared<const Mesh>([pieces = std::move(pieces), triangles] {
    // Each part is cut down on its own, by its share of the whole, so that no small part is lost to a
    // large one.
    std::map<const Mesh*, FlatColoredMesh> parts;
    std::size_t total = 0;
    for (const Piece& piece : pieces) {
      // Sections of the same mesh gather in one part and are simplified together.
      FlatColoredMesh& part = parts[piece.mesh.get()];
      AddPiece(part, piece);
      total += piece.section.count / 3;
    }
    MeshData whole;
    for (const auto& [_, part] : parts) {
      // With a limit of 600, a part that has 300 of 2000 triangles gets 90. Rounding down keeps
      // the sum of the shares within the limit.
      const auto share = static_cast<int>(static_cast<std::size_t>(triangles) * part.colors.size() / total);
      Append(whole, Simplify(part, share));
    }
    // Small closed pieces, such as buttons, cannot always be cut to their share: the whole takes up the rest.
    return whole.indices.size() / 3 > static_cast<std::size_t>(triangles)
               ? Simplify(Flattened(whole), triangles)
               : whole;
  });
  entry = mesh;
  return mesh;
}

bool Drawn(const Material& material) {
  return material.blend == Material::Blend::kOpaque || material.blend == Material::Blend::kCutout;
}

std::vector<Piece> PiecesOf(const SkinnedMeshRenderer& part, const SkinnedMeshRenderer& standIn) {
  std::vector<std::uint8_t> bones;
  std::vector<Mat4> toStandIn;
  for (std::size_t bone = 0; bone < part.bones.size() && bone < part.inverseBindPoses.size(); ++bone) {
    const auto found = std::ranges::find(standIn.bones, part.bones[bone]);
    if (found == standIn.bones.end()) return {};
    const auto place = static_cast<std::size_t>(found - standIn.bones.begin());
    bones.push_back(static_cast<std::uint8_t>(place));
    toStandIn.push_back(glm::inverse(standIn.inverseBindPoses[place]) * part.inverseBindPoses[bone]);
  }
  // AddPiece takes the last bone as its upper limit, so a piece must have at least one.
  if (bones.empty()) return {};
  std::vector<Piece> pieces;
  for (const MeshData::Section& section : part.mesh->Data().sections) {
    const Material& material = *part.MaterialAt(section.material);
    if (!Drawn(material)) continue;
    pieces.push_back(
        {part.mesh, section, material.mapping, material.mainTexture, material.tint, bones, toStandIn});
  }
  return pieces;
}

}  // namespace

std::vector<SkinnedStandIn::Worn> SkinnedStandIn::Wearing() const {
  std::vector<Worn> worn;
  for (const Ref<SkinnedMeshRenderer>& part : parts) {
    if (!part || !part->IsLive() || !part->mesh) continue;
    Worn& entry = worn.emplace_back(Worn{part.Get(), part->mesh.get(), {}});
    for (const MeshData::Section& section : part->mesh->Data().sections) {
      entry.pictures.push_back(part->MaterialAt(section.material)->mainTexture.get());
    }
  }
  return worn;
}

bool SkinnedStandIn::WearsAsBefore() const {
  std::size_t at = 0;
  for (const Ref<SkinnedMeshRenderer>& part : parts) {
    if (!part || !part->IsLive() || !part->mesh) continue;
    if (at == _worn.size() || _worn[at].part != part.Get() || _worn[at].mesh != part->mesh.get())
      return false;
    const std::vector<MeshData::Section>& sections = part->mesh->Data().sections;
    const std::vector<const Texture*>& pictures = _worn[at].pictures;
    if (pictures.size() != sections.size()) return false;
    for (std::size_t section = 0; section < sections.size(); ++section) {
      if (part->MaterialAt(sections[section].material)->mainTexture.get() != pictures[section]) return false;
    }
    ++at;
  }
  // Catches parts hidden at the end of the list: with three worn before and two now, the loop
  // finds no difference but stops at 2.
  return at == _worn.size();
}

void SkinnedStandIn::LateUpdate() {
  if (standIns.empty()) return;
  // A figure that shows nothing at first matches the empty _worn, so _built is what makes the
  // first pass happen.
  if (!_built || !WearsAsBefore()) {
    std::vector<Worn> worn = Wearing();
    for (const Level& level : standIns) {
      if (!level.renderer) continue;
      std::vector<Piece> pieces;
      for (const Worn& entry : worn) {
        for (Piece& piece : PiecesOf(*entry.part, *level.renderer)) pieces.push_back(std::move(piece));
      }
      level.renderer->mesh = pieces.empty() ? nullptr : StandInMesh(std::move(pieces), level.triangles);
    }
    _worn = std::move(worn);
    _built = true;
  }
  if (auto* group = Get<LodGroup>()) Arrange(*group);
}

void SkinnedStandIn::Arrange(LodGroup& group) const {
  const std::vector<LodGroup::Level>& levels = group.Levels();
  const auto isStandIn = [&](const Renderable* renderer) {
    return std::ranges::any_of(standIns,
                               [&](const Level& level) { return level.renderer.Get() == renderer; });
  };
  if (levels.size() == standIns.size() + 1 && !levels.back().renderers.empty() &&
      levels.back().renderers.front().Get() == standIns.back().renderer.Get()) {
    return;
  }
  const float cull = levels.empty() ? 0 : levels.back().screenHeight;
  // Whatever else the group held, such as something in a hand, is drawn at every distance.
  std::vector<Ref<Renderable>> others;
  for (const LodGroup::Level& level : levels) {
    for (const Ref<Renderable>& renderer : level.renderers) {
      const bool part =
          std::ranges::any_of(parts, [&](const auto& own) { return own.Get() == renderer.Get(); });
      if (renderer && !part && !isStandIn(renderer.Get()) &&
          std::ranges::find(others, renderer) == others.end()) {
        others.push_back(renderer);
      }
    }
  }
  std::vector<LodGroup::Level> arranged{{nearScreenHeight, {}}};
  for (const Ref<SkinnedMeshRenderer>& part : parts) arranged.front().renderers.emplace_back(part.Get());
  for (const Level& level : standIns) arranged.push_back({level.screenHeight, {level.renderer.Get()}});
  arranged.back().screenHeight = cull;
  for (LodGroup::Level& level : arranged)
    level.renderers.insert(level.renderers.end(), others.begin(), others.end());
  group.SetLevels(std::move(arranged));
}

}  // namespace engine
