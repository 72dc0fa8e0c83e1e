#include "game/frame/MessageManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// Each line stays this many seconds of game time.
constexpr float kLineSeconds = 3;

}  // namespace

void MessageManager::Update() {
  if (Use<Input>().Direct(Key::kM).down) SendMessageToChat("Yes!");
}

void MessageManager::SendMessageToChat(std::string_view text) {
  Message message{std::string{text}, nullptr, nullptr};
  if (textObject) {
    Object& line = GetScene().Instantiate(textObject, chatPanel.Get());
    message.root = line;
    message.textObject = line.GetInChildren<Label>();
    if (message.textObject) message.textObject->SetText(text);
  }
  messageList.push_back(std::move(message));
  StartSequence(DeleteMessage());
}

// Lines go in the order they came, so the oldest is always the one whose time is up.
Sequence MessageManager::DeleteMessage() {
  co_await Seconds{kLineSeconds};
  if (messageList.empty()) co_return;
  if (messageList.front().root) messageList.front().root->Destroy();
  messageList.erase(messageList.begin());
}

}  // namespace game
