// The school as the game builds it, with more students about than it ever has: for seeing how the cost of a
// frame grows with the crowd.
#pragma once

#include <cstddef>

#include "engine/core/SceneBuild.h"

namespace engine {
class Scene;
}

namespace bench {

// The school, with `extra` more classmates, who walk the days of the school's own classmates in turn from
// points near their starts.
engine::SceneBuild BuildBusySchool(engine::Scene& scene, std::size_t extra);

}  // namespace bench
