#pragma once

namespace engine {
class SceneLoader;
}

namespace app {

inline constexpr const char* kFirstScene = "StartScreen";

void RegisterScenes(engine::SceneLoader& loader);

}  // namespace app
