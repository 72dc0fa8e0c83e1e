#include "game/chapters/DavBag.h"

#include "engine/core/RunState.h"
#include "game/chapters/DavScript.h"

namespace game {
namespace {

const RunState kRunState{DavBag::TakeDavSmartphone};

}  // namespace

// The bag is hidden until she changes, so this comes when it first appears.
void DavBag::Start() { TakeDavSmartphone = false; }

// With Dav gone from the scene, her bag is only a bag.
void DavBag::TakeSmartphone() {
  if (DavScript) DavScript->TakeSmartphone();
}

}  // namespace game
