#include "game/frame/MessageManager.h"

#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// Game seconds that a line stays up.
constexpr float kLineSeconds = 3;
// The lines are given in English, and shown in the player's language.
constexpr std::string_view kTable = "Feed";

}  // namespace

// M calls out a test line, to see the feed at work.
void MessageManager::Update() {
  if (Use<Input>().Direct(Key::kM).down) SendMessageToChat("Yes!");
}

// A feed with nowhere to show its lines still keeps them, and lets them go in time.
void MessageManager::SendMessageToChat(std::string_view text) {
  Message message{Use<Localization>().Get(kTable, text), nullptr, nullptr};
  if (chatPanel && textObject) {
    Object& line = GetScene().Instantiate(textObject, chatPanel.Get());
    message.root = line;
    message.textObject = line.GetInChildren<Label>();
    if (message.textObject) message.textObject->SetText(message.text);
  }
  messageList.push_back(std::move(message));
  StartSequence(DeleteMessage());
}

// Every line waits as long, so the oldest is always the one whose time is up.
Sequence MessageManager::DeleteMessage() {
  co_await Seconds{kLineSeconds};
  if (messageList.empty()) co_return;
  if (messageList.front().root) messageList.front().root->Destroy();
  messageList.erase(messageList.begin());
}

}  // namespace game
