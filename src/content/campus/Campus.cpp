/*
 * Builds the school by handing one CampusFittings through its parts; the shore gets none.
 */
#include "content/campus/Campus.h"

namespace content {

CampusFittings AddCampus(Scene& scene) {
  CampusFittings fittings;
  AddGrounds(scene, fittings);
  AddMainBuilding(scene, fittings);
  AddRooftop(scene, fittings);
  AddGym(scene, fittings);
  AddShore(scene);
  return fittings;
}

}  // namespace content
