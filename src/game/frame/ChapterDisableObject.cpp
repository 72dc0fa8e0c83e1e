/*
 * Turns its object off at Start if the current chapter is listed; an empty list leaves it alone.
 */
#include "game/frame/ChapterDisableObject.h"

#include <algorithm>

#include "game/frame/MainMenu.h"

namespace game {

void ChapterDisableObject::Start() {
  if (std::ranges::find(Chapters, MainMenu::Chapter) != Chapters.end()) Owner().SetActive(false);
}

}  // namespace game
