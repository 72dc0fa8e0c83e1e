#include "game/frame/MessageManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// Game seconds that a line stays up.
constexpr float kLineSeconds = 3;

}  // namespace

// M calls out a test line, to see the feed at work.
void MessageManager::Update() {
  if (Use<Input>().Direct(Key::kM).down) SendMessageToChat("Yes!");
}

void MessageManager::SendMessageToChat(std::string_view text) {
  if (!chatPanel || !textObject) return;
  Object& line = GetScene().Instantiate(textObject, chatPanel.Get());
  Label* label = line.GetInChildren<Label>();
  if (label) label->SetText(std::string{text});
  messageList.push_back({std::string{text}, label, line});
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
