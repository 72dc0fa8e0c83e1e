#include "game/murder/BloodManager.h"

#include "engine/core/RunState.h"
#include "game/customisation/CharacterCustom.h"

namespace game {
namespace {

const RunState kRunState{BloodManager::_blood};

// The face has a picture of its own for each of these.
constexpr std::size_t kCleanFace = 0;
constexpr std::size_t kBloodyFace = 1;

// Past the last picture of a list, the last one stays.
void ShowLevel(const MaterialPtr& material, const std::vector<TexturePtr>& levels, int blood) {
  if (!material || blood < 0 || static_cast<std::size_t>(blood) >= levels.size()) return;
  material->mainTexture = levels[static_cast<std::size_t>(blood)];
}

// Only her own face is stained; a face that the player chose keeps its picture.
void ShowOnFace(const MaterialPtr& material, const std::vector<TexturePtr>& faces, std::size_t face) {
  if (CharacterCustom::FaceId != 0 || !material || face >= faces.size()) return;
  material->mainTexture = faces[face];
}

}  // namespace

void BloodManager::Start() { _blood = 0; }

void BloodManager::Update() { ShowStains(); }

// The materials outlast the scene, so they are left clean for the next one.
void BloodManager::OnDisable() {
  for (const MaterialPtr& material : _playerMaterials) ShowLevel(material, _playerTextures, 0);
  ShowOnFace(_facePlayerMaterial, _facePlayerTextures, kCleanFace);
  ShowLevel(_hairPlayerMaterial, _hairPlayerTextures, 0);
  _blood = 0;
}

void BloodManager::ShowStains() {
  CheckBlood = _blood;
  for (const MaterialPtr& material : _playerMaterials) ShowLevel(material, _playerTextures, _blood);
  ShowOnFace(_facePlayerMaterial, _facePlayerTextures, _blood >= 1 ? kBloodyFace : kCleanFace);
  ShowLevel(_hairPlayerMaterial, _hairPlayerTextures, _blood);
}

}  // namespace game
