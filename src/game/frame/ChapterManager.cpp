/*
 * Start resets the shared flags, switches on the rival that the play mode selects and shows the
 * first stage through UpdateText. Later calls to UpdateText replay the banner and record the stage
 * in currentStage. Separately, Update polls GameOverFOV and hands over to GameOver a single time.
 */
#include "game/frame/ChapterManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/RunState.h"
#include "engine/ui/Label.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GameOver.h"
#include "game/frame/MainMenu.h"

namespace game {
namespace {

const RunState kRunState{ChapterManager::isChapter, ChapterManager::currentStage, ChapterManager::GameOverFOV,
                         ChapterManager::RivalCongratulations};

// The play modes that have a rival, in the order of `_rivals`.
constexpr int kFirstRivalMode = MainMenu::kSakuraChapter;
constexpr int kLastRivalMode = MainMenu::kCustomMode;

}  // namespace

void ChapterManager::Start() {
  // Statics outlive the scene, so they are reset before the early return, in modes without a rival
  // too.
  GameOverFOV = false;
  RivalCongratulations = false;
  currentStage = kBegun;
  const int mode = MainMenu::Chapter;
  isChapter = mode >= kFirstRivalMode && mode <= kLastRivalMode;
  if (!isChapter) return;
  const auto index = static_cast<std::size_t>(mode - kFirstRivalMode);
  if (index < _rivals.size() && _rivals[index]) _rivals[index]->SetActive(true);
  UpdateText(kBegun);
}

void ChapterManager::Update() {
  if (!GameOverFOV || OnceGameOver || !_gameOver) return;
  _gameOver->StartGameOver("Senpai Kill");
  OnceGameOver = true;
}

// Replays the banner with its cue. A body that reaches the sea after school completes the day at once.
void ChapterManager::UpdateText(int stage) {
  if (!isChapter) return;
  if (stage == kBodyInSea && DayCycle::Is(phase::kAfterSchool)) stage = kDayDone;
  if (_rivalObjective) {
    _rivalObjective->SetActive(false);
    _rivalObjective->SetActive(true);
    if (auto* cue = _rivalObjective->Get<AudioSource>()) cue->Play();
    // A negative stage becomes a huge index here and fails the size check, so the label keeps its
    // text.
    const auto index = static_cast<std::size_t>(stage);
    if (_rivalObjective->Children().size() > 1 && index < _textStages.size()) {
      if (auto* label = _rivalObjective->Child(1).GetInChildren<Label>()) label->SetText(_textStages[index]);
    }
  }
  // Recorded even without a banner; a body in the sea after school is kept as 3, not 2.
  currentStage = stage;
}

void ChapterManager::SetStageText(int stage, Phrase text) {
  const auto index = static_cast<std::size_t>(stage);
  if (index < _textStages.size()) _textStages[index] = std::move(text);
}

}  // namespace game
