/*
 * Switches the two senpai models once, on Awake, from the chapter and the choice kept for the run.
 */
#include "game/customisation/FemaleSenpai.h"

#include "engine/core/RunState.h"
#include "game/frame/MainMenu.h"

namespace game {
namespace {

const RunState kRunState{FemaleSenpai::isFemaleSenpai};

}  // namespace

bool FemaleSenpai::ShowsGirl() { return MainMenu::Chapter == MainMenu::kCustomMode && isFemaleSenpai; }

void FemaleSenpai::Awake() {
  const bool followsChoice = onlyRead && MainMenu::Chapter == MainMenu::kCustomMode;
  // Otherwise defaultSenpai stays as the scene has it, while girlSenpai is switched off below.
  if (followsChoice) defaultSenpai->SetActive(!isFemaleSenpai);
  girlSenpai->SetActive(followsChoice && isFemaleSenpai);
}

}  // namespace game
