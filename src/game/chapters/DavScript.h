#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class NavAgent;
}

namespace game {

class UniversalInteract;

// Dav's lunch: she changes in the gym and runs laps while the player takes the phone from her bag, takes a
// broom and bars the gym door with it. With all three done, the first time that Dav runs past her at lunch
// the screen goes dark and the two of them are in the storeroom.
class DavScript final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Once each lunch, when the day routine has brought her to her desk.
  void LunchTime();
  // The three steps of the player, each of which only counts once.
  void TakeSmartphone();
  void TakeBroom();
  void LeaveBroom();
  // For the scene to bind: the storeroom at once, and the uniform back on.
  void TalkToDav();
  void AfterClass();
  void LeaveBag();

  // How far her lunch has gone, 0 to 5.
  static inline int currentPhase = 0;

  Ref<Object> Player;
  // The changing spot, then the four points of the lap.
  std::vector<Ref<Object>> GymWaypoints;
  Ref<Object> GymUniform;
  // Carries the bag's interactable and DavBag.
  Ref<Object> DavBagObject;
  // Carries the broom's interactable.
  Ref<Object> DavBroom;
  Ref<UniversalInteract> LeaveBroomInteract;
  // The broom where it bars the door.
  Ref<Object> DavBroom2;
  Ref<Object> BlackScreenFade;
  Ref<NavAgent> agent;

  bool isLeaveBag = false;
  bool startRun = false;
  bool isTalkDav = false;
  bool takedSmartphone = false;
  bool takedBroom = false;
  bool leavedBroom = false;
  bool lookTo = false;
  int currentWaypointRun = 0;

 private:
  bool IsAlive() const;
  bool IsNear(const Object& place) const;
  Object& SchoolUniform() const;
  void NextLapPoint();
  Sequence StartLaps();
  Sequence GoToStoreroom();
};

}  // namespace game
