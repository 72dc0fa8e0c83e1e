/*
 * Types a dialogue out sentence by sentence and lets the player hurry it along. StartDialogue
 * picks the dialogue, and each tap goes from Update to HandleDialogueInput, which reads isTyping
 * to decide between completing the sentence and showing the next. At most one typing sequence is
 * meant to run, so its id is kept and stopped before another starts.
 */
#include "game/chapters/TapDialogueSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "game/Typewriter.h"

namespace game {
namespace {

constexpr float kSecondsPerLetter = 0.03f;

}  // namespace

void TapDialogueSystem::Update() {
  if (!dialoguePanel->IsActive()) return;
  const auto& input = Use<Input>();
  const bool tapped = !input.Touches().empty() && input.Touches().front().began;
  const bool clicked = Use<Application>().IsAuthoring() && input.Direct(MouseButton::kLeft).down;
  if (tapped || clicked) HandleDialogueInput();
}

void TapDialogueSystem::StartDialogue(int dialogueID) {
  // A bad ID leaves the dialogue that is already showing as it was.
  if (dialogueID < 0 || dialogueID >= std::ssize(dialogues)) {
    LogWarning("Dialogue ID out of range!");
    return;
  }
  dialogueIndex = dialogueID;
  sentenceIndex = 0;
  dialoguePanel->SetActive(true);
  DisplaySentence();
}

void TapDialogueSystem::HandleDialogueInput() {
  if (!isTyping) {
    ++sentenceIndex;
    DisplaySentence();
    return;
  }
  // Stopped before the full text is set, or the typing would go on writing over it. A stopped
  // sequence never reaches its own last line, so isTyping is cleared here.
  StopSequence(typingSequence);
  dialogueText->SetText(dialogues[dialogueIndex].sentences[sentenceIndex]);
  isTyping = false;
}

void TapDialogueSystem::DisplaySentence() {
  StopSequence(typingSequence);
  const std::vector<std::string>& sentences = dialogues[dialogueIndex].sentences;
  // This also closes the panel at once for a dialogue with no sentences.
  if (sentenceIndex >= std::ssize(sentences)) {
    EndDialogue();
    return;
  }
  typingSequence = StartSequence(TypeSentence(sentences[sentenceIndex]));
}

Sequence TapDialogueSystem::TypeSentence(std::string sentence) {
  isTyping = true;
  dialogueText->SetText("");
  Sequence typing = game::Type(dialogueText, std::move(sentence), kSecondsPerLetter);
  co_await typing;
  isTyping = false;
}

void TapDialogueSystem::EndDialogue() {
  isTyping = false;
  dialoguePanel->SetActive(false);
  Log("Dialogue ended!");
}

}  // namespace game
