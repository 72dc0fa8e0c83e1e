#pragma once

namespace engine {
class SceneLoader;
}

namespace app {

inline constexpr const char* kFirstScene = "School";

void RegisterScenes(engine::SceneLoader& loader);

}  // namespace app
