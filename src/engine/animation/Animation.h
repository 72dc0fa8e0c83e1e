#pragma once

namespace engine {

class Scene;

// The animation stage of a frame: every live animator with its events and look-at, then every clip player.
void Animate(Scene& scene);

}  // namespace engine
