/*
 * Connects the chapter manager to its banner, stage texts, rivals, desk and game over. The texts
 * are picked once, from the chapter set in the main menu when the scene is built.
 */
#include "content/scenes/school/Objective.h"

#include <array>
#include <string>

#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "game/frame/ChapterManager.h"
#include "game/frame/GameOver.h"
#include "game/frame/MainMenu.h"
#include "game/frame/PlayerDesk.h"
#include "game/frame/RivalScript.h"

namespace content {
namespace {

constexpr std::string_view kTable = "Objectives";
constexpr float kCueVolume = 0.7f;

// The rival's own words open the chapter and follow her death; the sea and the end of the day read the same
// for every rival.
std::vector<Phrase> StageTexts(int chapter) {
  constexpr std::array<std::string_view, 4> kRivalNames{"Sakura", "Dav", "Arisu", "Rival"};
  // A chapter below Sakura's gives a negative difference that wraps to a huge index, so it falls
  // back to "Rival" like one past the end. One above Sakura's gives index 1, hence "Dav.0" and
  // "Dav.1".
  const auto index = static_cast<std::size_t>(chapter - game::MainMenu::kSakuraChapter);
  const std::string rival{index < kRivalNames.size() ? kRivalNames[index] : kRivalNames.back()};
  return {Tr(kTable, rival + ".0"), Tr(kTable, rival + ".1"), Tr(kTable, "Hidden"), Tr(kTable, "DayDone")};
}

}  // namespace

void AddObjective(School& school) {
  auto& chapter = school.chapter ? *school.chapter : school.managers->Add<game::ChapterManager>();
  Object& banner = ui::AddObjectiveBanner(ui::HudRoot(*school.canvas));
  AddSound(banner, Sfx::kObjective, kCueVolume);
  chapter._rivalObjective = banner;
  chapter._textStages = StageTexts(game::MainMenu::Chapter);

  for (const Student* rival : {&school.sakura, &school.dav, &school.arisu, &school.customRival}) {
    // Added even when the rival is absent, so that each keeps a fixed place: Dav is at index 1
    // with or without Sakura.
    chapter._rivals.emplace_back(rival->root);
    if (auto* marker = rival->root ? rival->root->Get<game::RivalScript>() : nullptr)
      marker->chapterManager = chapter;
  }
  if (school.desk) school.desk->ChapterManager = chapter;
  if (school.gameOver) chapter._gameOver = *school.gameOver;
  school.chapter = &chapter;
}

}  // namespace content
