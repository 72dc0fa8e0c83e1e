// Every object is on one of 32 layers; queries and cameras choose among them with a mask.
#pragma once

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;

inline constexpr int kDefaultLayer = 0;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

constexpr bool Contains(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

}  // namespace engine
