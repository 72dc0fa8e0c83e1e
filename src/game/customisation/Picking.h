// Choosing one entry of a list of hairs, faces or clothes.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/Game.h"

namespace game {

// The place after or before `index`, wrapping at both ends.
constexpr int Stepped(int index, bool next, std::size_t count) {
  const int last = static_cast<int>(count) - 1;
  if (next) return index >= last ? 0 : index + 1;
  return index <= 0 ? last : index - 1;
}

inline int AnyPlace(RandomStream& random, std::size_t count) {
  return random.Between(0, static_cast<int>(count) - 1);
}

// Shows that entry and hides the others. Below 0 it hides them all.
inline void ShowOnly(const std::vector<Ref<Object>>& list, int index) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) list[i]->SetActive(i == index);
}

inline void HideAll(const std::vector<Ref<Object>>& list) { ShowOnly(list, -1); }

}  // namespace game
