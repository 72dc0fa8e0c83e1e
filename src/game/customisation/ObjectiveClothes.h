#pragma once

#include "game/Game.h"

namespace engine {
class SavedValues;
}

namespace game {

// The five feats that each earn an outfit in the school locker. This watches for three of them, and keeps the
// count of kills over all days.
class ObjectiveClothes final : public Component {
 public:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Meets the objective that one of the flags below stands for: saves it and tells the player, once only.
  static void Raise(bool& objective, SavedValues& saved);
  // Grants or withdraws all five, without a notice.
  void SetAchievements(bool e);

  static inline bool TreeKillAchievement = false;
  static inline bool DragBodyAchievement = false;
  static inline bool WalkAroundSchool = false;
  static inline bool ThrowBodyInSea = false;
  static inline bool KillAllStudents = false;

 private:
  Ref<Object> _player;
  // Metres walked in this scene.
  float _totalDistance = 0;
  Vec3 previousLoc{0};
};

}  // namespace game
