#pragma once

#include <memory>
#include <string>

#include "game/Game.h"

namespace engine {
class Label;
class PresenceClient;
}  // namespace engine

namespace game {

// Shows on the player's Discord profile that she is at school, and the hour on the school's clock. Without
// Discord on the machine, or once it refuses, it switches itself off without a word to the player.
class DiscordController final : public Component {
 public:
  DiscordController();
  ~DiscordController() override;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void UpdateStatus();

  // Null when Discord could not be reached.
  std::unique_ptr<PresenceClient> discord;
  bool Active = true;
  std::string largeImage = "durazidarivezuder";
  Ref<Label> _timeText;

 private:
  void OnResult(bool accepted);
  void SwitchOff();

  bool _refused = false;
};

}  // namespace game
