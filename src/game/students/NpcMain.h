#pragma once

#include <string>
#include <vector>

#include "game/player/PinnedWidget.h"

namespace engine {
class Animator;
class NavAgent;
class SkirtCloth;
}  // namespace engine

namespace game {

class KillScriptSolo;
class PromptLook;
class TalkNpc;

// A student's day: the morning walk to a chat with friends, lunch, and the way home; following the player
// when asked, and running for the police after seeing too much. It also answers the buttons held on the
// student.
class NpcMain final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

  // Class is over: the student starts the next phase from their desk.
  void TpToDesk();
  // Walks on after a short pause.
  void WaitDestinationUpdateVoid();
  // Screams, stares at the player or else at the body, and then runs for the gate.
  void GoAway(bool PlayerView);
  // Stops following the player, if they were or were being asked to.
  void StopFollowing();

  // For targeting: each frame that the student is the target, and each frame that a button is held on them.
  void LightPrompt();
  void ActivePrompt();

  bool IsDead() const;

  std::string _name = "Aoi";
  Ref<Object> Player;
  Ref<NavAgent> _agent;
  Ref<Animator> _anim;
  // The bone that carries the "Carry" prompt.
  Ref<Object> Spine2;
  bool isFollowPlayer = false;
  // The gate first, then the morning's stops; the last is the chat spot.
  std::vector<Ref<Object>> WayPoints;
  // Leaving the school, in fright or because the day is over.
  bool _goAway = false;
  // Frozen in the stare that opens a flight, and whether it is at the player rather than at a body.
  bool ReactTime = false;
  bool isPlayerView = false;
  int WaypointInt = 1;
  Ref<Object> _lookAtGroup;
  Ref<Object> _desk;
  Ref<Object> _lunchPosition;
  Ref<Object> _lunchLookAt;
  // The first body that the student saw.
  Ref<Object> _deadBodyFound;
  // Chooses their way of chatting.
  float _chatFloat = 1;
  // The "Drop" prompt, while their body is being moved.
  PinnedWidget CarryPrompt;
  Template CarryPromptTemplate;

 private:
  bool IsAt(const Object& place) const;
  bool IsTalking() const;
  bool IsSenpai() const;

  void FollowPlayer();
  void NoticeFollowRequest();
  void WalkRoute();
  void UpdateDestination();
  void IterateWaypointIndex();
  void Chat();
  void Sit();
  void KeepRivalPace();
  void SetLOD();
  Sequence WaitDesk();
  Sequence WaitDestinationUpdate();

  void Stare();
  void Leave();
  Sequence GoAwayIE();
  Sequence DeleteNpc();

  void StartAction();
  void ShowDropPrompt();

  Ref<KillScriptSolo> _victim;
  Ref<TalkNpc> _talk;
  Ref<PromptLook> _rootLook;
  Ref<PromptLook> _spineLook;
  Ref<SkirtCloth> _skirt;
  bool _reachedExit = false;
  // She has asked them to follow and they have not begun yet.
  bool _askedToFollow = false;
};

}  // namespace game
