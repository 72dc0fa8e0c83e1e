// The school as scenery: meshes and colliders in world space, without any rules. A scene adds the whole of
// it or only the pieces that it shows, and brings to life the movable things that they hand back.
#pragma once

#include <vector>

#include "content/Content.h"

namespace content {

// A hinged door, built standing open.
struct SwingDoor {
  // Turns about its hinge. Its parent is unrotated, and its box collider starts switched off.
  Ref<Object> leaf;
  Vec3 openAngles;
  Vec3 closedAngles;
  // On the floor in the middle of the opening, with z through it: the place for a trigger volume.
  Ref<Object> doorway;
};

// A pair of glass leaves without colliders, built closed.
struct SlidingDoor {
  // How far each leaf slides from the origin along its local x: the left one toward -x.
  static constexpr float kTravel = 1.5f;

  // On the floor in the middle of the opening, with z through it. The leaves are its children.
  Ref<Object> root;
  Ref<Object> left;
  Ref<Object> right;
};

struct CampusFittings {
  std::vector<SwingDoor> doors;
  std::vector<SlidingDoor> slidingDoors;
  // No local rotation is noon; each starts at eight. The dials are read looking along local +z, so the hours
  // run toward -roll.
  std::vector<Ref<Object>> hourHands;
  // Each stands unrotated on its tipping edge, and falls toward -x as its local roll goes to about +80.
  std::vector<Ref<Object>> bookRacks;
  // Each has its pivot on the floor, its cabinet as child 0 and its hinged door as child 1. The uniform
  // locker stands open.
  Ref<Object> outfitLocker;
  Ref<Object> uniformLocker;
  // Holds a collider, switched off, that closes the gateway so that she stops at the way home.
  Ref<Object> afterSchoolBarriers;
};

// Lawns, paths, gardens, outbuildings and the boundary, with the town and the hills beyond.
void AddGrounds(Scene& scene, CampusFittings& fittings);
// The entrance hall, corridor, classroom, library and stairs.
void AddMainBuilding(Scene& scene, CampusFittings& fittings);
void AddRooftop(Scene& scene, CampusFittings& fittings);
void AddGym(Scene& scene, CampusFittings& fittings);
// The boardwalk and the sea.
void AddShore(Scene& scene);

// All of the above. The light, the sky and the navigation mesh are the scene's to add.
CampusFittings AddCampus(Scene& scene);

}  // namespace content
