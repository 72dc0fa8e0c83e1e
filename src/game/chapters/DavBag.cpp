#include "game/chapters/DavBag.h"

#include "engine/core/RunState.h"
#include "game/chapters/DavScript.h"

namespace game {
namespace {

const RunState kRunState{DavBag::TakeDavSmartphone};

}  // namespace

// The bag is hidden until she changes, so this comes when it first appears.
void DavBag::Start() { TakeDavSmartphone = false; }

void DavBag::TakeSmartphone() { DavScript->TakeSmartphone(); }

}  // namespace game
