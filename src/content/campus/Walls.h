// Straight walls with their windows and doorways cut out, framed and glazed, and solid where they are solid.
#pragma once

#include <vector>

#include "content/campus/Kit.h"

namespace content::campus {

struct Opening {
  enum class Kind {
    // Glazed, and seen through.
    kWindow,
    // A frame and a pane on each face of a solid wall, for storeys that nobody enters.
    kBlind,
    // Open, with a casing; the way through is left out of the wall's solid.
    kDoorway,
    // Open and bare, such as the mouth of a corridor.
    kGap,
  };
  // Metres along the wall from its start, and above its foot.
  float from, to;
  float bottom, top;
  Kind kind = Kind::kWindow;
};

// A strip of another colour along one face, broken by the openings: skirting, wainscot, bands of a facade.
struct Band {
  float bottom, top;
  Color color;
  // +1 for the face toward the wall's left-hand side as one walks from its start to its end, -1 the other.
  float face;
  // Metres that it stands out from the face.
  float depth = 0.02f;
  // Indoors, the light comes from every side: a little of it keeps the walls out of deep shade.
  float glow = 0;
};

struct Wall {
  // The two ends of the centre line at the foot. The wall runs along x or along z.
  Vec3 start;
  Vec3 end;
  float height;
  float thickness = 0.24f;
  Color color = palette::kPlaster;
  // Which face is outdoors, where sills go: as for Band::face, or 0 inside.
  float outside = 0;
  std::vector<Opening> openings;
  std::vector<Band> bands;
  Color frame = palette::kSnow;
};

// Evenly spaced openings of one size, with `margin` metres kept free at each end of a stretch.
std::vector<Opening> Row(float from, float to, int count, float width, float bottom, float top,
                         Opening::Kind kind = Opening::Kind::kWindow);

void AddWall(Object& parent, const Wall& wall);

}  // namespace content::campus
