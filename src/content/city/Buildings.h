// Buildings of the town, drawn in their own frame: the front faces -z and stands on z = 0, the width runs
// along x centred on 0, the depth along +z, and the ground is y = 0. Place one so that -z faces the street.
#pragma once

#include "content/city/Kit.h"

namespace content::city {

enum class Roof { kGable, kGableEnd, kHip, kFlat };

struct HouseStyle {
  // Along the front, up and back from it.
  float width;
  float depth;
  int storeys = 2;
  Color wall;
  Color roof;
  Roof roofKind = Roof::kGable;
  // Clapboard rather than smooth plaster.
  bool siding = true;
  bool balcony = false;
  // From the middle of the front, along x; the door is left out where it is beyond the width.
  float doorAt = 0;
  Color door = Rgb(0x8F6648);
};

inline constexpr float kStoreyHeight = 2.9f;

// The meshes of a house: walls, roof, the painted details, and those details as seen from afar. Lit windows
// glow for the evening.
struct HouseMeshes {
  MeshPtr walls;
  MeshPtr roof;
  MeshPtr details;
  MeshPtr farDetails;
};
HouseMeshes DrawHouse(const HouseStyle& style, bool lit, std::uint64_t seed);

// Puts a house up at `front`, the middle of its front on the ground, facing along `yaw`, with a solid body.
void AddHouse(Scene& scene, std::string name, const HouseStyle& style, const Spot& front, bool lit);

// A roof over the box from (-width/2, 0, 0) to (width/2, ?, depth) whose eaves are at `eaves`: its ridge runs
// along x for kGable and along z for kGableEnd.
void DrawRoof(MeshBuilder& mesh, Roof kind, float width, float depth, float eaves, float overhang);

}  // namespace content::city
