/*
 * Picks the material for a mesh slot, with Material::Plain() standing in for an empty list or a
 * null entry, so callers need no null check.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

namespace engine {

Renderable::Renderable(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)) {
  if (material) materials.push_back(std::move(material));
}

const MaterialPtr& Renderable::MaterialAt(int slot) const {
  if (materials.empty()) return Material::Plain();
  const MaterialPtr& material = materials[std::min<std::size_t>(slot, materials.size() - 1)];
  return material ? material : Material::Plain();
}

}  // namespace engine
