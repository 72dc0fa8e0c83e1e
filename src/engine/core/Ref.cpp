/*
 * Hands out slots and takes them back; raising the generation at death makes old Refs stop
 * matching.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
  if (freeSlots.empty()) {
    _slot = static_cast<std::uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    // A reused slot keeps its raised generation: 1 for its first holder, 2 for the next.
    _slot = freeSlots.back();
    freeSlots.pop_back();
  }
}

Tracked::~Tracked() {
  ++generations[_slot];
  freeSlots.push_back(_slot);
}

void Tracked::FailOnEmptyRef() { Fail("A reference was used that is empty, or whose target is gone"); }

}  // namespace engine
