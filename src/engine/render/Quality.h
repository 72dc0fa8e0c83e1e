#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Service.h"

namespace engine {

// The player's trade of looks against speed.
class Quality final : public Service {
 public:
  enum class Shadows { kDisabled, kHardOnly, kAll };

  struct Settings {
    // Scales draw distances, and how far away things keep their detail.
    float detail;
    // Metres within which people have outlines.
    float outlineDistance;
    // Metres ahead of the camera that the sun's shadows reach, and the side of their map in pixels.
    float shadowDistance;
    int shadowMapSize;
    bool smoothEdges;
  };

  // Low, medium, high.
  static constexpr std::array<Settings, 3> kLevels{
      {{1, 7, 15, 1024, false}, {1.25f, 12, 26, 1536, true}, {1.7f, 20, 40, 2048, true}}};
  static constexpr int kLevelCount = kLevels.size();

  using Service::Service;

  int Level() const { return _level; }
  // A level out of range becomes the nearest one.
  void SetLevel(int level) { _level = std::clamp(level, 0, kLevelCount - 1); }
  const Settings& Current() const { return kLevels[_level]; }

  Shadows shadows = Shadows::kAll;

 private:
  int _level = 1;
};

}  // namespace engine
