/*
 * Fills a dropdown with screen sizes, then takes the player from the settings to the warning and
 * on to the main menu. ShowText holds the step reached: ShowTextVoid sets it as it swaps the
 * settings for the warning, and nothing here clears it. The dropdown's options and
 * filteredResolutions are built in the same order, which lets SetResolution turn a chosen index
 * back into a size.
 */
#include "game/frame/SettingsBeforeMenu.h"

#include <fmt/core.h>

#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/Buttons.h"

namespace game {
namespace {

constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kTable = "MainMenuTable";
constexpr std::string_view kTapToContinue = "Tap the screen to continue";

}  // namespace

bool SettingsBeforeMenu::IsPhone() const { return Use<Application>().IsMobile() || MobileTest; }

void SettingsBeforeMenu::Awake() {
  if (!IsPhone()) return;
  ShowTextVoid();
  if (_pressEtext) _pressEtext->SetText(Tr(kTable, kTapToContinue));
}

void SettingsBeforeMenu::Start() { OfferResolutions(); }

// Only the sizes at the display's own refresh rate are offered, each as "1920x1080 ".
void SettingsBeforeMenu::OfferResolutions() {
  const Screen& screen = Use<Screen>();
  resolutions = screen.Supported();
  currentRefreshRate = static_cast<float>(screen.Current().refreshRate);
  filteredResolutions.clear();
  std::vector<Phrase> options;
  currentResolutionIndex = 0;
  for (const Resolution& resolution : resolutions) {
    if (static_cast<float>(resolution.refreshRate) != currentRefreshRate) continue;
    filteredResolutions.push_back(resolution);
    options.emplace_back(fmt::format("{}x{} ", resolution.width, resolution.height));
    if (resolution.width == screen.Width() && resolution.height == screen.Height()) {
      // The size has just been added, so its index is one less than the count: a match on the
      // third size kept gives 2. With no match the index stays 0, and the first option is
      // selected.
      currentResolutionIndex = static_cast<int>(filteredResolutions.size()) - 1;
    }
  }
  if (!resolutionDropdown) return;
  resolutionDropdown->SetOptions(std::move(options));
  resolutionDropdown->SetValueSilently(currentResolutionIndex);
}

void SettingsBeforeMenu::SetResolution(int resolutionIndex) {
  // With three sizes kept, only 0 to 2 pass; an empty list lets nothing through.
  if (resolutionIndex < 0 || resolutionIndex >= static_cast<int>(filteredResolutions.size())) return;
  const Resolution& chosen = filteredResolutions[resolutionIndex];
  auto& screen = Use<Screen>();
  screen.SetResolution(chosen.width, chosen.height, screen.IsFullScreen());
}

void SettingsBeforeMenu::SetFullscreen(bool e) { Use<Screen>().SetFullScreen(e); }

void SettingsBeforeMenu::ShowTextVoid() {
  ShowText = true;
  if (_textWarning) _textWarning->SetActive(true);
  for (const Ref<Object>& object : _disableOnTextWarning) {
    if (object) object->SetActive(false);
  }
}

void SettingsBeforeMenu::SceneLoad() { Use<SceneLoader>().Load(kMainMenu); }

// "Interact" first brings up the warning and then leaves it; on a phone any touch leaves.
void SettingsBeforeMenu::Update() {
  if (Use<Input>().Virtual(button::kInteract).down) {
    // One press takes one step, since the warning is raised only in the other branch.
    if (ShowText) {
      SceneLoad();
    } else {
      ShowTextVoid();
    }
  }
  // ShowText needs no check, as Awake has already raised the warning on a phone.
  if (IsPhone() && !Use<Input>().Touches().empty()) SceneLoad();
}

}  // namespace game
