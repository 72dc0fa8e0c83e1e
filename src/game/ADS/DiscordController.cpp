#include "game/ADS/DiscordController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/services/PresenceClient.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

constexpr std::string_view kApplicationIdSetting = "DISCORD_APP_ID";
constexpr std::string_view kState = "At school";
constexpr std::string_view kDetailsBefore = "Act 1 | ";

}  // namespace

DiscordController::DiscordController() = default;
DiscordController::~DiscordController() = default;

void DiscordController::Start() {
  discord = PresenceClient::Connect(Application::Setting(kApplicationIdSetting), Use<Time>().RealNow());
  if (discord) UpdateStatus();
}

// The answers arrive here, in the physics step.
void DiscordController::FixedUpdate() {
  if (!Active || !discord) return;
  discord->RunCallbacks(Use<Time>().RealNow());
  if (_refused) SwitchOff();
}

// Once a frame, after everything else has moved the clock on. The client sends only what has changed.
void DiscordController::LateUpdate() {
  if (discord) {
    UpdateStatus();
  } else {
    SetEnabled(false);
  }
}

void DiscordController::UpdateStatus() {
  const std::string time = _timeText ? _timeText->Text() : std::string{};
  discord->UpdateActivity(
      {.state = std::string{kState}, .details = std::string{kDetailsBefore} + time, .largeImage = largeImage},
      [this](bool accepted) { OnResult(accepted); });
}

// Called from inside the client, so it is only let go once the client has returned.
void DiscordController::OnResult(bool accepted) {
  if (accepted) {
    Log("Discord Connected");
    return;
  }
  Log("Discord Disconnected");
  _refused = true;
}

void DiscordController::SwitchOff() {
  discord.reset();
  SetEnabled(false);
}

}  // namespace game
