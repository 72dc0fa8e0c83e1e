// Hair and skirts stay out of the body that they hang from and out of her satchel, in every clip that anyone
// plays, whichever hair and clothes they have on: a girl and a boy play each clip through while every one of
// their figure's hairs and outfits is posed with them and looked at frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "content/characters/Character.h"
#include "content/characters/Choices.h"
#include "content/characters/Drape.h"
#include "content/characters/Roster.h"
#include "content/characters/Skeleton.h"
#include "content/characters/model/Catalogue.h"
#include "content/clips/Controllers.h"
#include "content/clips/Kills.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using content::Bone;
using content::Index;

// Frames a second at which the clips are played, and every frame is looked at: the longest step that the
// game takes, where a swinging lock goes farthest between two frames.
constexpr int kFramesPerSecond = 30;
// Metres that a vertex may sink into the core of the body or of the bag before it counts.
constexpr float kGrace = 0.002f;

// The body's core, in the rest pose: a centimetre inside the skin and the clothes that lie closest on it, so
// that whatever sinks into it has passed through them. Each piece moves with one bone.
struct Piece {
  const char* name;
  Bone bone;
  // A level elliptic column from `from` to `to`, or with `radius` a capsule between them.
  Vec3 from;
  Vec3 to;
  float radius = 0;
  // The column's half width and half depth.
  Vec2 halves{0};
};

// The head's core is its scalp, drawn larger than life as heads are, less a centimetre.
constexpr Vec3 kHeadCore{0, 1.435f, 0};
constexpr float kHeadCoreRadius = 0.12f;

std::vector<Piece> Core() {
  std::vector<Piece> core{
      {"hips", Bone::kHips, {0, 0.76f, -0.002f}, {0, 0.9f, -0.002f}, 0, {0.108f, 0.068f}},
      {"waist", Bone::kSpine, {0, 0.9f, 0.001f}, {0, 1.1f, 0.001f}, 0, {0.094f, 0.061f}},
      {"chest", Bone::kSpine2, {0, 1.1f, -0.003f}, {0, 1.2f, -0.003f}, 0, {0.107f, 0.053f}},
      {"neck", Bone::kNeck, {0, 1.22f, -0.005f}, {0, 1.31f, -0.005f}, 0.022f},
  };
  for (const float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const auto limb = [&](const char* name, Bone bone, Bone end, float radius) {
      core.push_back({name, bone, content::RestPosition(bone), content::RestPosition(end), radius});
    };
    limb(left ? "left thigh" : "right thigh", left ? Bone::kLeftUpLeg : Bone::kRightUpLeg,
         left ? Bone::kLeftLeg : Bone::kRightLeg, 0.036f);
    limb(left ? "left shin" : "right shin", left ? Bone::kLeftLeg : Bone::kRightLeg,
         left ? Bone::kLeftFoot : Bone::kRightFoot, 0.022f);
    limb(left ? "left arm" : "right arm", left ? Bone::kLeftArm : Bone::kRightArm,
         left ? Bone::kLeftForeArm : Bone::kRightForeArm, 0.02f);
    limb(left ? "left forearm" : "right forearm", left ? Bone::kLeftForeArm : Bone::kRightForeArm,
         left ? Bone::kLeftHand : Bone::kRightHand, 0.014f);
  }
  // Last, as the hair's own roots are let into it.
  core.push_back({"head", Bone::kHead, kHeadCore, kHeadCore, kHeadCoreRadius});
  return core;
}

// A matrix that moves points, in plain numbers: the checks below move every vertex of every frame, and are
// written out by hand to keep them quick.
class Affine {
 public:
  Affine() = default;
  explicit Affine(const Mat4& matrix) {
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 3; ++row) _m[column * 3 + row] = matrix[column][row];
    }
  }
  Vec3 Apply(const Vec3& p) const {
    return {_m[0] * p.x + _m[3] * p.y + _m[6] * p.z + _m[9], _m[1] * p.x + _m[4] * p.y + _m[7] * p.z + _m[10],
            _m[2] * p.x + _m[5] * p.y + _m[8] * p.z + _m[11]};
  }

 private:
  float _m[12] = {};
};

// Metres by which a point of the rest pose lies inside a piece; 0 or less outside it.
float Depth(const Piece& piece, const Vec3& point) {
  if (piece.radius > 0) {
    const float lx = piece.to.x - piece.from.x, ly = piece.to.y - piece.from.y,
                lz = piece.to.z - piece.from.z;
    const float px = point.x - piece.from.x, py = point.y - piece.from.y, pz = point.z - piece.from.z;
    const float square = lx * lx + ly * ly + lz * lz;
    const float along = square > 0 ? Clamp01((px * lx + py * ly + pz * lz) / square) : 0;
    const float dx = px - lx * along, dy = py - ly * along, dz = pz - lz * along;
    return piece.radius - std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  if (point.y < piece.from.y || point.y > piece.to.y) return 0;
  const float x = point.x / piece.halves.x, z = (point.z - piece.from.z) / piece.halves.y;
  const float reach = std::sqrt(x * x + z * z);
  return std::min(
      {(1 - reach) * std::min(piece.halves.x, piece.halves.y), point.y - piece.from.y, piece.to.y - point.y});
}

bool Holds(const Box3& box, const Vec3& point) {
  return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y &&
         point.z >= box.min.z && point.z <= box.max.z;
}

// The box that holds a piece, in the rest pose.
Box3 BoundsOf(const Piece& piece) {
  const Vec3 reach = piece.radius > 0 ? Vec3{piece.radius} : Vec3{piece.halves.x, 0, piece.halves.y};
  Box3 box{piece.from - reach, piece.from + reach};
  box.Include(Box3{piece.to - reach, piece.to + reach});
  return box;
}

// From the world back into the rest pose of the bone that a piece moves with.
Mat4 ToRest(const Object& bone, Bone which) {
  return glm::translate(Mat4{1}, content::RestPosition(which)) * glm::inverse(bone.World().Matrix());
}

bool SameSkin(const Skin& one, const Skin& other) {
  return one.bones == other.bones && one.weights == other.weights;
}

// The bag of the satchel, apart from its straps: what lies behind her back and moves as its last vertex does.
std::vector<Vec3> SatchelBag(const SkinnedMeshRenderer& satchel) {
  constexpr float kBehindHerBack = -0.08f;
  const auto& vertices = satchel.mesh->Data().vertices;
  std::vector<Vec3> bag;
  for (const Vertex& vertex : vertices) {
    if (vertex.position.z < kBehindHerBack && SameSkin(vertex.skin, vertices.back().skin))
      bag.push_back(vertex.position);
  }
  return bag;
}

// What the satchel's skinning does to its bag, undone: from the world into the space in which it was
// modelled, where its core is a box.
Mat4 IntoSatchel(const SkinnedMeshRenderer& satchel) {
  const Skin& skin = satchel.mesh->Data().vertices.back().skin;
  Mat4 blend{0};
  for (int slot = 0; slot < 4; ++slot) {
    if (skin.weights[slot] <= 0) continue;
    blend += satchel.bones[skin.bones[slot]]->World().Matrix() * satchel.inverseBindPoses[skin.bones[slot]] *
             skin.weights[slot];
  }
  return glm::inverse(blend);
}

// The satchel's bag as it was modelled, less half a centimetre all round.
Box3 SatchelCore(const SkinnedMeshRenderer& satchel) {
  Box3 box;
  for (const Vec3& point : SatchelBag(satchel)) box.Include(point);
  constexpr Vec3 kInset{0.005f};
  return {box.min + kInset, box.max - kInset};
}

float DepthInBox(const Box3& box, const Vec3& point) {
  return std::min({point.x - box.min.x, point.y - box.min.y, point.z - box.min.z, box.max.x - point.x,
                   box.max.y - point.y, box.max.z - point.z});
}

// A clip, with whatever it is played over.
struct Played {
  std::string name;
  std::vector<AnimatorLayer> layers;
  float length;
};

AnimatorLayer Alone(const AnimatorLayer& layer, const ClipPtr& clip) {
  return {.states = {{.clip = clip, .fade = 0}}, .additive = layer.additive, .mask = layer.mask};
}

// Every clip that a character plays, once each: those of a layer above the first are played over the first
// layer's default.
std::vector<Played> EveryClip() {
  std::vector<Played> played;
  std::set<const AnimationClip*> seen;
  const auto add = [&](const ClipPtr& clip, std::vector<AnimatorLayer> layers) {
    if (seen.insert(clip.get()).second) played.push_back({clip->name, std::move(layers), clip->length});
  };
  std::vector<ControllerPtr> controllers = content::PlayerPacks();
  for (const ControllerPtr& more : {content::StudentController(false), content::StudentController(true),
                                    content::ActorController(), content::MenuController()}) {
    controllers.push_back(more);
  }
  for (const ControllerPtr& controller : controllers) {
    const AnimatorState& rest = controller->layers.front().states.back();
    const AnimatorLayer resting =
        Alone(controller->layers.front(), rest.clip ? rest.clip : rest.blend.front().clip);
    for (std::size_t index = 0; index < controller->layers.size(); ++index) {
      const AnimatorLayer& layer = controller->layers[index];
      for (const AnimatorState& state : layer.states) {
        std::vector<ClipPtr> clips;
        if (state.clip) clips.push_back(state.clip);
        for (const BlendPoint& point : state.blend) clips.push_back(point.clip);
        for (const ClipPtr& clip : clips) {
          std::vector<AnimatorLayer> layers{Alone(layer, clip)};
          if (index > 0) layers.insert(layers.begin(), resting);
          add(clip, std::move(layers));
        }
      }
    }
  }
  std::vector<content::clips::PairedClips> pairs = content::clips::KnifeKills();
  for (const auto& more : content::clips::ChainsawKills()) pairs.push_back(more);
  pairs.push_back(content::clips::Throw());
  for (const auto& pair : pairs) {
    for (const ClipPtr& clip : {pair.roviz, pair.victim}) add(clip, {Alone({}, clip)});
  }
  add(content::clips::Carried(), {Alone({}, content::clips::Carried())});
  return played;
}

// In the order of HairStyle.
constexpr const char* kStyleNames[] = {"ponytail", "twin tails", "long hair", "bob",   "braids",
                                       "buns",     "side tail",  "waves",     "pixie", "top knot",
                                       "tidy",     "spiky",      "swept",     "mop",   "crop"};

// One of the things that are looked at on a figure, posed with its bones.
struct Worn {
  // The hair's style, or "skirt": every skirt is cut alike.
  std::string kind;
  std::string name;
  const SkinnedMeshRenderer* renderer;
  // Of its vertices, those that may not go into the body, and of those the ones that may not go into the head
  // either: hair that moves with the head is rooted in the scalp.
  std::vector<std::size_t> looked;
  std::vector<std::size_t> swaying;
};

// The worst that was seen of one thing in one piece.
struct Sinking {
  float depth = 0;
  std::string what;
  std::string clip;
  float at = 0;
  // Where the vertex that sank deepest was modelled.
  Vec3 modelled{0};
};

// A figure with every hair and outfit of its kind, all posed by one skeleton.
struct Figure {
  content::Character character;
  std::vector<Worn> hairs;
  std::vector<Worn> skirts;
  const SkinnedMeshRenderer* satchel = nullptr;
};

// Where the mesh's vertices stand now, in the world: only those that are looked at are posed.
void PoseLooked(const Worn& worn, std::vector<Vec3>& positions) {
  const SkinnedMeshRenderer& renderer = *worn.renderer;
  std::vector<Affine> matrices;
  for (std::size_t bone = 0; bone < renderer.bones.size(); ++bone)
    matrices.emplace_back(renderer.bones[bone]->World().Matrix() * renderer.inverseBindPoses[bone]);
  const auto& vertices = renderer.mesh->Data().vertices;
  positions.resize(vertices.size());
  for (const std::size_t at : worn.looked) {
    const Vertex& vertex = vertices[at];
    float x = 0, y = 0, z = 0;
    for (int slot = 0; slot < 4; ++slot) {
      const float weight = vertex.skin.weights[slot];
      if (weight <= 0) continue;
      const Vec3 moved = matrices[vertex.skin.bones[slot]].Apply(vertex.position);
      x += moved.x * weight;
      y += moved.y * weight;
      z += moved.z * weight;
    }
    positions[at] = {x, y, z};
  }
  // And as the game draws them, laid over the limbs that they meet.
  renderer.KeepLooseOut(positions);
}

// Copies of a vertex for another colour move as it does, and are left out.
std::vector<std::size_t> Distinct(const std::vector<Vertex>& vertices,
                                  const std::vector<std::size_t>& chosen) {
  std::set<std::tuple<float, float, float, float, int>> seen;
  std::vector<std::size_t> distinct;
  for (const std::size_t at : chosen) {
    const Vertex& vertex = vertices[at];
    const auto key = std::tuple{vertex.position.x, vertex.position.y, vertex.position.z,
                                vertex.skin.weights[0], static_cast<int>(vertex.skin.bones[0])};
    if (seen.insert(key).second) distinct.push_back(at);
  }
  return distinct;
}

bool OnSkirt(const Skin& skin) {
  for (int slot = 0; slot < 4; ++slot) {
    const int bone = static_cast<int>(skin.bones[slot]);
    if (skin.weights[slot] > 0 && bone >= Index(content::SkirtPanel(0)) &&
        bone <= Index(content::SkirtHem(content::kSkirtPanels - 1)))
      return true;
  }
  return false;
}

Figure Dress(Scene& scene, const content::CharacterLook& look, const Vec3& at, content::Wardrobe wardrobe) {
  Figure figure;
  Object& root = scene.Create("Figure", at);
  figure.character = content::BuildCharacter(root, look, wardrobe);
  for (const Ref<Object>& hair : figure.character.hairs) {
    const auto style = static_cast<std::size_t>(content::choices::Hairs(look)[figure.hairs.size()]);
    Worn worn{kStyleNames[style], kStyleNames[style], hair->Get<SkinnedMeshRenderer>(), {}, {}};
    const auto& vertices = worn.renderer->mesh->Data().vertices;
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
      worn.looked.push_back(vertex);
      // Bone 0 of a hair is the head.
      if (vertices[vertex].skin.weights[0] < 1 || vertices[vertex].skin.bones[0] != 0)
        worn.swaying.push_back(vertex);
    }
    worn.looked = Distinct(vertices, worn.looked);
    worn.swaying = Distinct(vertices, worn.swaying);
    figure.hairs.push_back(std::move(worn));
  }
  // Every outfit that has a skirt, on this figure, hidden.
  Object& wardrobeHolder = root.AddChild("Outfits");
  for (int index = 0; index <= static_cast<int>(content::Outfit::kShopApron); ++index) {
    const auto outfit = static_cast<content::Outfit>(index);
    content::CharacterLook dressed = look;
    dressed.outfit = outfit;
    Object& holder = wardrobeHolder.AddChild("Outfit" + std::to_string(index));
    holder.SetActive(false);
    auto& renderer = holder.Add<SkinnedMeshRenderer>(content::catalogue::OutfitMesh(outfit, dressed));
    renderer.Bind(figure.character.bones);
    content::KeepSkirtOut(renderer, figure.character.bones);
    Worn worn{"skirt", "the skirt of outfit " + std::to_string(index), &renderer, {}, {}};
    const auto& vertices = renderer.mesh->Data().vertices;
    // The skirt's outer cloth, which is outlined: its lining closes it from below and meets the legs.
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
      if (OnSkirt(vertices[vertex].skin) && vertices[vertex].outline > 0) worn.looked.push_back(vertex);
    }
    worn.looked = Distinct(vertices, worn.looked);
    if (!worn.looked.empty()) figure.skirts.push_back(std::move(worn));
  }
  if (!figure.character.lockerOutfits.empty())
    figure.satchel = figure.character.lockerOutfits[1]->Get<SkinnedMeshRenderer>();
  return figure;
}

// Watches every frame of each clip and keeps the worst, by thing and by piece that it went into.
class Watch {
 public:
  Watch(Figure& figure, bool satchel) : _figure(figure), _satchel(satchel), _core(Core()) {
    if (_figure.satchel) _figure.satchel->Owner().SetActive(satchel);
  }

  void Look(const std::string& clip, float at) {
    const std::vector<Object*>& bones = _figure.character.bones;
    _toRest.clear();
    _bounds.clear();
    for (const Piece& piece : _core) {
      const Mat4 toRest = ToRest(*bones[Index(piece.bone)], piece.bone);
      _toRest.emplace_back(toRest);
      _bounds.push_back(BoundsOf(piece).Moved(glm::inverse(toRest)));
    }
    if (_satchel) {
      const Mat4 intoSatchel = IntoSatchel(*_figure.satchel);
      _intoSatchel = Affine{intoSatchel};
      _satchelCore = SatchelCore(*_figure.satchel);
      _satchelBounds = _satchelCore.Moved(glm::inverse(intoSatchel));
    }
    const std::size_t head = _core.size() - 1;
    for (const Worn& worn : _figure.hairs) {
      PoseLooked(worn, _positions);
      for (std::size_t piece = 0; piece < head; ++piece) Into(worn, worn.looked, piece, clip, at);
      Into(worn, worn.swaying, head, clip, at);
      if (_satchel) IntoTheSatchel(worn, clip, at);
    }
    for (const Worn& worn : _figure.skirts) {
      PoseLooked(worn, _positions);
      for (std::size_t piece = 0; piece < head; ++piece) Into(worn, worn.looked, piece, clip, at);
    }
  }

  const std::map<std::pair<std::string, std::string>, Sinking>& Worst() const { return _worst; }

 private:
  // Of the posed vertices, those that lie within the box.
  const std::vector<std::size_t>& Near(const std::vector<std::size_t>& vertices, const Box3& box) {
    _near.clear();
    for (const std::size_t vertex : vertices) {
      if (Holds(box, _positions[vertex])) _near.push_back(vertex);
    }
    return _near;
  }

  void Into(const Worn& worn, const std::vector<std::size_t>& vertices, std::size_t piece,
            const std::string& clip, float at) {
    for (const std::size_t vertex : Near(vertices, _bounds[piece])) {
      const Vec3 rest = _toRest[piece].Apply(_positions[vertex]);
      Note(worn, vertex, _core[piece].name, Depth(_core[piece], rest), clip, at);
    }
  }

  void IntoTheSatchel(const Worn& worn, const std::string& clip, float at) {
    for (const std::size_t vertex : Near(worn.looked, _satchelBounds)) {
      Note(worn, vertex, "satchel", DepthInBox(_satchelCore, _intoSatchel.Apply(_positions[vertex])), clip,
           at);
    }
  }

  void Note(const Worn& worn, std::size_t vertex, const std::string& into, float depth,
            const std::string& clip, float at) {
    if (depth <= kGrace) return;
    Sinking& worst = _worst[{worn.kind, into}];
    if (depth > worst.depth)
      worst = {depth, worn.name, clip, at, worn.renderer->mesh->Data().vertices[vertex].position};
  }

  Figure& _figure;
  bool _satchel;
  std::vector<Piece> _core;
  std::vector<Vec3> _positions;
  std::vector<std::size_t> _near;
  std::vector<Affine> _toRest;
  std::vector<Box3> _bounds;
  Affine _intoSatchel;
  Box3 _satchelCore, _satchelBounds;
  std::map<std::pair<std::string, std::string>, Sinking> _worst;
};

using Faults = std::map<std::pair<std::string, std::string>, Sinking>;

// Plays every clip on her, or on him, and gives the worst that each thing sank into each piece. With the
// skirt's sway switched off in the options, the skirt must still keep out of the legs.
Faults Watched(bool boy, bool satchel, bool sways) {
  Figure figure;
  support::Stage stage{[&](Scene& scene) {
                         figure = Dress(
                             scene, boy ? content::roster::Haruto().look : content::roster::Roviz().look,
                             Vec3{0}, boy ? content::Wardrobe::kEditable : content::Wardrobe::kPlayer);
                       },
                       {.fps = kFramesPerSecond}};
  Watch watch{figure, satchel};
  figure.character.skirt->sways = sways;
  Object& root = *figure.character.root;
  for (const Played& played : EveryClip()) {
    // Shown afresh, the springs and the cloth start again from rest.
    root.SetActive(false);
    figure.character.animator->SetController(MakeController(played.layers));
    root.SetActive(true);
    const int frames = static_cast<int>(std::ceil(played.length * kFramesPerSecond)) + 1;
    for (int frame = 0; frame <= frames; ++frame) {
      stage.Frame();
      watch.Look(played.name, static_cast<float>(frame) / kFramesPerSecond);
    }
  }
  return watch.Worst();
}

// No lock of hair and no skirt sinks into the body or into the satchel, in any frame of any clip, on her with
// her satchel and without it, with the skirt's sway on and off, and on him.
TEST(HairAndCloth, StayOutOfTheBodyAndTheSatchelInEveryClip) {
  struct Wearer {
    bool boy;
    bool satchel;
    bool sways;
  };
  Faults seen;
  for (const Wearer& wearer : {Wearer{false, true, true}, Wearer{false, false, true},
                               Wearer{false, true, false}, Wearer{true, false, true}}) {
    for (const auto& [key, worst] : Watched(wearer.boy, wearer.satchel, wearer.sways)) {
      if (worst.depth > seen[key].depth) seen[key] = worst;
    }
  }
  for (const auto& [key, worst] : seen) {
    std::ostringstream told;
    told << worst.what << " sinks " << worst.depth * 100 << " cm into the " << key.second << " in "
         << worst.clip << " at " << worst.at << " s, where it was modelled at " << worst.modelled.x << ", "
         << worst.modelled.y << ", " << worst.modelled.z;
    ADD_FAILURE() << told.str();
  }
}

}  // namespace
