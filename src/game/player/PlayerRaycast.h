#pragma once

#include "game/Game.h"

namespace game {

class PlayerFOV;

// Picks the weapon, student or body beside her, lights its prompt and hands it the buttons that she holds.
class PlayerRaycast final : public Component {
 public:
  void Update() override;

  LayerMask _interactLayer = 0;
  // Her reach is a sphere swept from her feet: its direction, length and radius.
  Vec3 offsetRay{0, 0.5f, 0};
  float RayDistance = 0.8f;
  float RayRadius = 0.8f;
  Ref<PlayerFOV> _playerFov;

 private:
  bool Holds(std::string_view button) const;
  void OfferWeapon(Object& target);
  void OfferBody(Object& target);
  void OfferStudent(Object& target);
};

}  // namespace game
