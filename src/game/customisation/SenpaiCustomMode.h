#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

// The custom mode's editor for the senpai, who may be a boy or a girl. The school reads the choices, which
// last until the editor is opened again.
class SenpaiCustomMode final : public Component {
 public:
  // Places in the lists of the model in use.
  static inline int CSenpaihairInt = 0;
  static inline int CSenpaifaceInt = 0;
  static inline std::string CustomSenpaiName = "Custom-kun";
  static inline std::string CSenpaiHiLineRoviz = "Good morning, Custom-kun! How are you today?";
  static inline std::string CSenpaiComplimentLineRoviz = "Custom-kun, you look so lovely today!";
  static inline std::string CSenpaiHiLineSenpai = "Good morning, Roviz-chan! I'm feeling great!";
  static inline std::string CSenpaiComplimentLineSenpai = "Oh, um, t-thank you, Roviz-chan...";

  void Start() override;

  void HairVoid(bool next);
  void FaceVoid(bool next);
  void RandomButton();
  void SenpaiGenderSwap();
  void SenpaiName(const std::string& senpaiName);
  void RovizHiLineVoid(const std::string& line) { CSenpaiHiLineRoviz = line; }
  void RovizComplimentLineVoid(const std::string& line) { CSenpaiComplimentLineRoviz = line; }
  void SenpaiHiLineVoid(const std::string& line) { CSenpaiHiLineSenpai = line; }
  void SenpaiComplimentLineVoid(const std::string& line) { CSenpaiComplimentLineSenpai = line; }
  // Goes on to the uniform screen.
  void ClassTime();
  void SetActiveTrue(Object& object) { object.SetActive(true); }
  void SetActiveFalse(Object& object) { object.SetActive(false); }

  std::vector<Ref<Object>> _hairs, _femaleHairs;
  std::vector<TexturePtr> _faceTextures, _femaleFaceTextures;
  MaterialPtr _faceMat, _femaleFaceMat;
  Ref<Object> defaultSenpai, femaleSenpai;

 private:
  const std::vector<Ref<Object>>& Hairs() const;
  const std::vector<TexturePtr>& Faces() const;
  void ShowChoices();
};

}  // namespace game
