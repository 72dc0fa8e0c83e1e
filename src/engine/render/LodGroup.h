#pragma once

#include <vector>

#include "engine/render/Renderable.h"

namespace engine {

// Chooses what to draw of an object by how much of the screen's height it fills, and nothing once it is too
// small.
class LodGroup final : public Component {
 public:
  struct Level {
    // The level shows while the object fills at least this share of the screen's height.
    float screenHeight = 0;
    std::vector<Ref<Renderable>> renderers;
  };

  // Finest first. Measures the group anew.
  void SetLevels(std::vector<Level> levels);
  // One level that holds them all.
  void SetSingleLevel(float screenHeight, const std::vector<Renderable*>& renderers);
  const std::vector<Level>& Levels() const { return _levels; }

  // The object's extent in metres: that of its renderers unless one was set.
  float Size() const;
  void SetSize(float size) { _size = size; }
  void RecalculateBounds() { _size = 0; }

  // `unitHeight` is the share of the screen's height that one metre fills at one metre's distance.
  bool Shows(const Renderable& renderer, const Vec3& eye, float unitHeight) const;
  // Whether it is near enough for any level to be drawn.
  bool ShowsSomeLevel(const Vec3& eye, float unitHeight) const {
    return ShownLevel(eye, unitHeight) != nullptr;
  }

  // Where distance is measured to, if not to this object: the hips of a body that leaves its root behind.
  Ref<Object> anchor;

 private:
  // The level drawn from there, or null.
  const Level* ShownLevel(const Vec3& eye, float unitHeight) const;

  std::vector<Level> _levels;
  mutable float _size = 0;
};

}  // namespace engine
