#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class Dropdown;
}

namespace game {

// The custom mode's editor for the rival: her hair, face, name, lines and morning route. The school reads the
// choices, which last until the editor is opened again.
class CustomMode final : public Component {
 public:
  // Leaves her the hair that her model has by itself.
  static constexpr int kNoHair = -1;

  static inline int hairInt = kNoHair;
  static inline int faceInt = 0;
  static inline std::string CustomRivalName = "Custom-chan";
  static inline std::string HiLineRoviz = "Good morning, Custom-chan! How are you today?";
  static inline std::string ComplimentLineRoviz = "Custom-chan, you look so lovely today!";
  static inline std::string HiLineRival = "Good morning, Roviz-chan! I'm feeling great!";
  static inline std::string ComplimentLineRival = "Oh, um, t-thank you, Roviz-chan...";
  static inline bool isCustomRoutine = false;
  // Places in the school's list of stops.
  static inline int FirstWaypoint = 0;
  static inline int SecondWaypoint = 0;
  static inline int ThirdWaypoint = 0;

  void Start() override;

  void HairVoid(bool next);
  void FaceVoid(bool next);
  void RandomButton();
  void RivalName(const std::string& rivalName);
  void RovizHiLineVoid(const std::string& line) { HiLineRoviz = line; }
  void RovizComplimentLineVoid(const std::string& line) { ComplimentLineRoviz = line; }
  void RivalHiLineVoid(const std::string& line) { HiLineRival = line; }
  void RivalComplimentLineVoid(const std::string& line) { ComplimentLineRival = line; }
  // Switches her own route on or off. The stops are remembered meanwhile.
  void CustomRoutine();
  void FirstRoutine(int select) { FirstWaypoint = select; }
  void SecondRoutine(int select) { SecondWaypoint = select; }
  void ThirdRoutine(int select) { ThirdWaypoint = select; }
  // Starts the day at home.
  void ClassTime();
  void SetActiveTrue(Object& object) { object.SetActive(true); }
  void SetActiveFalse(Object& object) { object.SetActive(false); }

  std::vector<Ref<Object>> _hairs;
  std::vector<TexturePtr> _faceTextures;
  MaterialPtr _faceMat;
  std::vector<Ref<Dropdown>> _routinesDropdown;

 private:
  void ShowChoices();
};

}  // namespace game
