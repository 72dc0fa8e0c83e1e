#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// A text box that goes at the player's pace: a tap finishes the sentence being typed, or else moves on.
class TapDialogueSystem final : public Component {
 public:
  struct Dialogue {
    std::vector<std::string> sentences;
  };

  void Update() override;

  void StartDialogue(int dialogueID);
  void HandleDialogueInput();

  Ref<Label> dialogueText;
  Ref<Object> dialoguePanel;
  std::vector<Dialogue> dialogues;

 private:
  void DisplaySentence();
  Sequence TypeSentence(std::string sentence);
  void EndDialogue();

  int dialogueIndex = 0;
  int sentenceIndex = 0;
  bool isTyping = false;
  SequenceId typingSequence{};
};

}  // namespace game
