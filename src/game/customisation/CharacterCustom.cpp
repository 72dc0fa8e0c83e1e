/*
 * Start reads the saved choices into static ids, and Update puts them on the model and saves them
 * again every frame. Other code can therefore change a look just by setting an id, and it shows at
 * the next Update.
 */
#include "game/customisation/CharacterCustom.h"

#include "engine/core/RunState.h"
#include "engine/storage/SavedValues.h"

namespace game {
namespace {

const RunState kRunState{CharacterCustom::OutfitId, CharacterCustom::HairId, CharacterCustom::HatsId,
                         CharacterCustom::FaceId};

constexpr std::string_view kOutfitKey = "ClothesCustom", kHairKey = "HairCustom", kHatKey = "HatsCustom",
                           kFaceKey = "FacesCustom";

// An item may be made of several objects, which share its name.
void Wear(const std::vector<Ref<Object>>& items, int id) {
  // Compared by name rather than place, so other parts of the chosen item are not switched off.
  // The id must be a place in the list, which therefore can't be empty.
  for (const Ref<Object>& item : items) {
    if (item->Name() != items[id]->Name()) item->SetActive(false);
  }
  items[id]->SetActive(true);
}

}  // namespace

void CharacterCustom::Start() {
  const auto load = [&saved = Use<SavedValues>()](std::string_view key, int& id, std::size_t count) {
    // Without a saved value the id keeps what it already holds.
    if (saved.Has(key)) id = saved.GetIndex(key, count);
  };
  load(kOutfitKey, OutfitId, Clothes.size());
  load(kHairKey, HairId, Hairs.size());
  load(kHatKey, HatsId, Hats.size());
  load(kFaceKey, FaceId, Faces.size());
}

void CharacterCustom::Update() {
  Wear(Clothes, OutfitId);
  Wear(Hairs, HairId);
  Wear(Hats, HatsId);
  PlayerFaceMaterial->mainTexture = Faces[FaceId];

  auto& saved = Use<SavedValues>();
  saved.SetInt(kOutfitKey, OutfitId);
  saved.SetInt(kHairKey, HairId);
  saved.SetInt(kHatKey, HatsId);
  saved.SetInt(kFaceKey, FaceId);
}

}  // namespace game
