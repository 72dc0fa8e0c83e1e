#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

// How a surface looks: vertex colour times tint times main texture. A change shows on everything that shares
// it.
struct Material {
  enum class Lighting {
    kToon,
    kUnlit,
    // Rolling, glinting sea. A vertex's uv.x is its distance from the shore in metres, for the surf.
    kWater
  };
  enum class Blend { kOpaque, kCutout, kTransparent, kAdditive };
  enum class Mapping {
    // The mesh's own uv.
    kUv,
    // The texture is laid over the vertex colours by its alpha: eyes on skin, a print on a shirt.
    kDecal,
    // Wrapped around the mesh's rest pose with no need of uv, and laid over by its alpha: stains on clothes.
    // The picture's width covers `projectionSize` metres around x = 0 and its height as many up from y = 0.
    kProjected,
    // Tiled over the world every `projectionSize` metres, along whichever axis a face looks: grass, bricks.
    kWorld
  };

  // The plain vertex-coloured material that scenery shares, and so is drawn together. Never change it.
  static const MaterialPtr& Plain();
  static MaterialPtr Make(Material material) { return std::make_shared<Material>(std::move(material)); }

  Color tint = kWhite;
  TexturePtr mainTexture;
  Mapping mapping = Mapping::kUv;
  float projectionSize = 1.7f;
  Lighting lighting = Lighting::kToon;
  Blend blend = Blend::kOpaque;
  // Width in metres of a line around the shape, in a dark shade of its colour. About 0.004 suits a person.
  float outline = 0;
  // From 0 to 1: how deep the shaded side is. Faces look best with little.
  float shade = 1;
  bool doubleSided = false;
  // Lies on another surface without flickering: pools, footprints, road markings.
  bool onSurface = false;
};

}  // namespace engine
