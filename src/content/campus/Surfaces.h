// The campus's materials: tiled floors, roofs and walls painted here, and the see-through ones. Every surface
// that is not listed is plain vertex colour, which draws with everything else.
#pragma once

#include "content/Content.h"
#include "engine/render/Material.h"

namespace content::campus {

enum class Surface {
  kGrass,
  kPaving,
  // Classroom, corridor and library.
  kPlanks,
  kGymFloor,
  kHallTiles,
  kBoardwalk,
  // The green coat of the rooftop.
  kRoofDeck,
  kRoad,
  kSoil,
  kSand,
  kGravel,
  // For walls.
  kBrick,
  kRoofTiles,
  kShingles,
};

// Tiled over the world, so any number of pieces share it.
const MaterialPtr& SurfaceMaterial(Surface surface);
// Window panes: their vertex alpha is their opacity.
const MaterialPtr& GlassMaterial();
// The sea, the fountain and the ponds.
const MaterialPtr& WaterMaterial();
// Lines painted on a floor: court markings, road lines. Vertex colour, drawn over what lies beneath.
const MaterialPtr& PaintMaterial();
// A mesh of wire that the light shows through: fences and the rooftop's cage.
const MaterialPtr& WireMaterial();

}  // namespace content::campus
