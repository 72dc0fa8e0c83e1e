#include "game/customisation/NoticePush.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

const RunState kRunState{NoticePush::ActivePush, NoticePush::Message};

// The notices are the game's own sentences, and each is also its entry in the table, so that the player
// reads it in her language.
constexpr std::string_view kTable = "Locker";

}  // namespace

void NoticePush::Start() {
  _anim = PushObject->Require<Animator>();
  ShowPanel(false);
}

void NoticePush::Update() {
  if (!ActivePush) return;
  Push(Message);
  ActivePush = false;
}

void NoticePush::Push(const std::string& message) {
  ShowPanel(true);
  PushObject->Child(0).Require<Label>().SetText(Tr(kTable, message));
  StartSequence(HideAfterAnimation());
}

Sequence NoticePush::HideAfterAnimation() {
  const float seconds = _anim->FirstClipLength();
  Log(std::to_string(seconds));
  co_await RealSeconds{seconds};
  ShowPanel(false);
}

void NoticePush::ShowPanel(bool shown) {
  PushObject->SetActive(shown);
  PushObject->Child(0).SetActive(shown);
}

}  // namespace game
