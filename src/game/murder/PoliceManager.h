#pragma once

#include <array>
#include <string>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// Tells her, one tableau at a time, what the police found. Blood on her means arrest; nothing else does.
class PoliceManager final : public Component {
 public:
  enum Tableau {
    kArrival,
    kBodiesFound,
    kStudentsVanished,
    kFingerprints,
    kNoWeapon,
    kArrest,
    kTableauCount
  };

  void Start() override;

  void PoliceGameOver();
  void ContinueButton();
  void BackMainMenu();

  Ref<Object> header;
  Ref<Label> text;
  std::array<Ref<Object>, kTableauCount> Scenes;
  Ref<Object> ContinueScreen;
  Ref<Object> GameOverScreen;
  // Roviz's figure, inactive until the verdict.
  Ref<Object> Player;
  Ref<Object> _camera;

 private:
  Sequence PoliceIE();
  void Show(Tableau tableau, const std::string& line);
  void PoseRoviz(std::string_view flag, bool on);
  const std::string& Localised(std::string_view entry) const;
};

}  // namespace game
