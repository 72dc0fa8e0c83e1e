#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// The feed of what people call out. Each line stays for a few seconds.
class MessageManager final : public Component {
 public:
  struct Message {
    std::string text;
    Ref<Label> textObject;
    // The whole line, of which the label may be only a part.
    Ref<Object> root;
  };

  void Update() override;

  void SendMessageToChat(std::string_view text);

  Ref<Object> chatPanel;
  Template textObject;
  // Oldest first.
  std::vector<Message> messageList;

 private:
  Sequence DeleteMessage();
};

}  // namespace game
