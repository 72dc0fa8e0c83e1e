// Turns solids into a Detour mesh. Internal to the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Convex.h"

class dtNavMesh;

namespace engine {

// Null where nothing is walkable. Asking again for the same solids gives the same mesh at no cost.
std::shared_ptr<const dtNavMesh> BakeNavMesh(const std::vector<Convex>& solids, const Vec3& low,
                                             const Vec3& high);

}  // namespace engine
