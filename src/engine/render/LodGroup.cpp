/*
 * Picks which renderers of a group are drawn, from the group's size and its distance to the eye.
 * Setting the levels links their renderers to the group and drops the stored size, which is
 * measured again when next needed.
 */
#include "engine/render/LodGroup.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

void LodGroup::SetLevels(std::vector<Level> levels) {
  const auto claim = [this](LodGroup* group) {
    for (const Level& level : _levels) {
      for (const Ref<Renderable>& renderer : level.renderers) {
        if (renderer) renderer->_lodGroup = group;
      }
    }
  };
  // The old renderers are let go first, so that one in both lists ends up claimed.
  claim(nullptr);
  _levels = std::move(levels);
  claim(this);
  RecalculateBounds();
}

void LodGroup::SetSingleLevel(float screenHeight, const std::vector<Renderable*>& renderers) {
  SetLevels({{screenHeight, {renderers.begin(), renderers.end()}}});
}

float LodGroup::Size() const {
  if (_size > 0 || _levels.empty()) return _size;
  Box3 bounds;
  for (const Ref<Renderable>& renderer : _levels.front().renderers) {
    if (renderer && renderer->IsLive()) bounds.Include(renderer->WorldBounds());
  }
  // Not stored, so a later call measures again once a renderer is live.
  if (bounds.IsEmpty()) return 0;
  const Vec3 size = bounds.Size();
  return _size = std::max({size.x, size.y, size.z});
}

const LodGroup::Level* LodGroup::ShownLevel(const Vec3& eye, float unitHeight) const {
  const float distance = Distance(eye, anchor ? anchor->Position() : Owner().Position());
  // The first match wins, hence finest first. At size 2, unitHeight 0.5 and screenHeight 0.1, a
  // level lasts to 10 metres. Multiplying by the distance avoids dividing by 0.
  const auto level = std::ranges::find_if(_levels, [&](const Level& candidate) {
    return Size() * unitHeight >= candidate.screenHeight * distance;
  });
  return level == _levels.end() ? nullptr : &*level;
}

bool LodGroup::Shows(const Renderable& renderer, const Vec3& eye, float unitHeight) const {
  const Level* level = ShownLevel(eye, unitHeight);
  return level && std::ranges::any_of(level->renderers, [&](const Ref<Renderable>& member) {
           return member.Get() == &renderer;
         });
}

}  // namespace engine
