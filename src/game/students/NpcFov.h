#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

class GameOver;
class MessageManager;
class NpcMain;

// A student's eyes. They look around once a second, remark on a weapon or on blood, and run from a crime or a
// body. When the senpai sees a crime, the game is over.
class NpcFov final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Metres, and the full width of the cone in degrees.
  float radius = 0;
  float angle = 0;
  // The eye point, looking along its forward axis.
  Ref<Object> _head;
  LayerMask targetPlayerMask = 0;
  // What blocks sight.
  LayerMask DefaultMask = 0;
  LayerMask targetBodyMask = 0;

  // What the last look showed.
  bool canSeePlayer = false;
  bool canSeeBody = false;
  Ref<Object> currentViewDeadBody;
  // The first seconds of a reaction, spent facing her and speaking.
  bool LookAtPlayer = false;
  bool isTalking = false;
  // The whole of a reaction, with the pause before the student can have another.
  bool ReactTimeDelay = false;
  // Blood and a crime each come as a shock only once.
  bool OneTimeBlood = false;
  bool KillerSee = false;

 private:
  enum class Reaction { kWeapon, kBlood, kDeadBody, kPlayerKill };

  bool GameIsOver() const;
  Sequence ScanLoop();
  Object* FirstInSight(LayerMask mask) const;
  void ReactToPlayer();
  void ReactToBody();
  void WitnessCrime(bool killing);
  void Remark(Reaction reaction);
  void Flee(Reaction reaction);
  Sequence ReactTime(Reaction Mode);

  Ref<Object> _player;
  Ref<NpcMain> _student;
  Ref<MessageManager> messageManager;
  Ref<game::GameOver> _gameOver;
  SequenceId _remark{};
};

}  // namespace game
