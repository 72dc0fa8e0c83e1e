#pragma once

#include <string>

#include "game/Game.h"

namespace game {

// The gentle way through Sakura's chapter: with flowers bought in the city, Rina's diary lies on her desk
// at lunch, and reading it tells her whom the flowers are for.
class CanonEndings final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Bound to the desk's interactable.
  void ReadRinaDiary();

  // Whose chapter the diary belongs to: "Sakura" once a visit of hers began with flowers; "Dav" in Dav's.
  // Empty until then. It lasts the whole run.
  static inline std::string RivalChapter;
  // Rina's diary has been read.
  static inline bool RinaDiary = false;

  Ref<Object> RinaDiaryObject;
  // Carries the interactable for reading the diary.
  Ref<Object> RinaDesk;

 private:
  void ShowDiary(bool shown);
};

}  // namespace game
