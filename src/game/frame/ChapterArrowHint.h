#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

// The arrow over her head that points at the rival's next step, while she has nothing else to see to: no
// body in her hands and no blood on her. It leaves off after school.
class ChapterArrowHint final : public Component {
 public:
  void Update() override;

  Ref<Object> _chapterArrow;
  // The targets of each chapter, indexed like its hints.
  std::vector<Ref<Object>> _chapter1Objects;
  std::vector<Ref<Object>> _chapter2Objects;
  std::vector<Ref<Object>> _chapter3Objects;

 private:
  bool Allowed() const;
  // The step's target, or none; in a game started without a chapter, none and no turning.
  const Object* Target() const;
};

}  // namespace game
