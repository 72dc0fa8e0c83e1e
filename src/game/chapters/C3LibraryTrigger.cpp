/*
 * Sets and clears the arisuInLibrary flag that ArisuScript reads each frame, ignoring colliders
 * whose owner has no ArisuScript.
 */
#include "game/chapters/C3LibraryTrigger.h"

#include "engine/physics/Collider.h"
#include "game/chapters/ArisuScript.h"

namespace game {

void C3LibraryTrigger::OnTriggerStay(Collider& other) {
  if (arisu && other.Owner().Get<ArisuScript>()) arisu->arisuInLibrary = true;
}

void C3LibraryTrigger::OnTriggerExit(Collider& other) {
  if (arisu && other.Owner().Get<ArisuScript>()) arisu->arisuInLibrary = false;
}

}  // namespace game
