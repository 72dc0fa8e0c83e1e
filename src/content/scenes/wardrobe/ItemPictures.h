// The pictures on the wardrobe's buttons: each item as Roviz wears it, drawn once by the game itself from her
// own models, so that a new outfit or hair needs no picture of its own.
#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/ui/Sprite.h"

namespace content::wardrobe {

enum class Kind { kOutfit, kHair, kHat, kFace, kMoves };

// Each kind's pictures, in the order of its items.
struct ItemPictures {
  std::vector<Sprite> outfits;
  std::vector<Sprite> hairs;
  std::vector<Sprite> hats;
  std::vector<Sprite> faces;
  std::vector<Sprite> moves;

  const std::vector<Sprite>& Of(Kind kind) const;
};

// Stands a still figure of her for each item far above the roof, out of every view, with a camera that
// draws it into its picture on the first frame that is drawn once she has taken her pose.
ItemPictures AddItemPictures(Scene& scene);

}  // namespace content::wardrobe
