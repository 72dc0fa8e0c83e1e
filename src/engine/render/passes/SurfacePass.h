#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/passes/FrameView.h"

namespace engine {

class GpuStore;
class ShadowPass;

// Draws meshes by their materials: two-tone shading, outlines and water.
class SurfacePass {
 public:
  SurfacePass(GpuStore& store, const ShadowPass& shadows) : _store(store), _shadows(shadows) {}

  // Both pick their own out of a list that runs from near to far.
  void DrawSolid(const FrameView& frame, std::span<const DrawItem> items);
  void DrawSeeThrough(const FrameView& frame, std::span<const DrawItem> items);

 private:
  Shader& UseShader(const FrameView& frame, std::string_view name, const std::string& defines);
  std::string DefinesFor(const DrawItem& item) const;
  void DrawSurface(const FrameView& frame, const DrawItem& item);
  void DrawOutline(const FrameView& frame, const DrawItem& item);
  void Submit(Shader& shader, const DrawItem& item);

  GpuStore& _store;
  const ShadowPass& _shadows;
  // By name and defines; compiled as they are needed.
  std::map<std::string, Shader> _shaders;
  Shader* _inUse = nullptr;
};

}  // namespace engine
