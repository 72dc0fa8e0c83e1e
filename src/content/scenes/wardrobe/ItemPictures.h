// The pictures on the wardrobe's buttons: each item as Roviz wears it, drawn once by the game itself from her
// own models, so that a new outfit or hair needs no picture of its own.
#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/ui/Sprite.h"

namespace content::wardrobe {

enum class Kind { kOutfit, kHair, kHat, kFace, kMoves };

// One item's picture, and the camera that draws it.
struct ItemPicture {
  Sprite sprite;
  Object* eye = nullptr;
};

// Each kind's pictures, in the order of its items.
struct ItemPictures {
  std::vector<ItemPicture> outfits;
  std::vector<ItemPicture> hairs;
  std::vector<ItemPicture> hats;
  std::vector<ItemPicture> faces;
  std::vector<ItemPicture> moves;

  const std::vector<ItemPicture>& Of(Kind kind) const;
};

// Stands a still figure of her for each item far above the roof, out of every view, with a camera of its own.
ItemPictures AddItemPictures(Scene& scene);
// The picture is drawn on the first frame that is drawn once she has taken her pose and `shower` is shown, so
// that opening the wardrobe costs nothing and each tab draws only its own.
void DrawWhenShown(const ItemPicture& picture, Object& shower);

}  // namespace content::wardrobe
