/*
 * Refreshes the list of tagged streets by searching the scene every frame.
 */
#include "game/customisation/MapMenu.h"

#include "game/Tags.h"

namespace game {

void MapMenu::Update() { _maps = GetScene().FindAllWithTag(tag::kNeighborhood); }

}  // namespace game
