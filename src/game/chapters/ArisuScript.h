#pragma once

#include <vector>

#include "engine/ui/Phrase.h"
#include "game/Game.h"

namespace engine {
class NavAgent;
}

namespace game {

class PlayerDesk;
class UniversalInteract;

// Arisu's lunch in the library, and the accident among its racks: she reads in front of the loose racks,
// and while she is there the player can push them over onto her. No one sees a killer in an accident.
class ArisuScript final : public Component {
 public:
  void Start() override;
  void Update() override { ArisuLibraryTrigger(); }

  // Once each lunch, when the day routine has brought her to her desk.
  void LunchTime();
  // Bound to the library's interactable.
  void BooksFall();
  // The push is there only while she is in the library and alive.
  void ArisuLibraryTrigger();

  // How far her lunch has gone, 0 to 3; at 3 the afternoon class leads to her ending.
  static inline int currentPhase = 0;

  Vec3 libraryWaypoint{0};
  // Each has an animator, switched off until the racks fall.
  std::vector<Ref<Object>> bookRacks;
  Ref<UniversalInteract> playerLibraryTrigger;
  // The root of her ragdoll.
  Ref<Object> pelvis;
  Vec3 arisuDeadPos{0};
  // What the objective says once the racks have fallen: the afternoon class, not the sea, is next.
  Phrase accidentObjective;
  Ref<PlayerDesk> playerDesk;
  bool arisuInLibrary = false;
  bool arisuDead = false;
  Ref<NavAgent> agent;

 private:
  Sequence Accident();
};

}  // namespace game
