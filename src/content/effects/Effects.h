// The game's visual effects. Each adds a child to `parent` and returns it; the rules' components go on
// afterwards.
#pragma once

#include "content/Content.h"

namespace content {

// These carry a ParticleSystem that plays whenever the object is activated.
// One spurt of flat red drops along the object's forward axis, and one that keeps going.
Object& AddBloodSpray(Object& parent, const Vec3& position = Vec3{0});
Object& AddChainsawSpray(Object& parent, const Vec3& position = Vec3{0});
// A swirl of stars the height of a person, from the feet up.
Object& AddSparkle(Object& parent, const Vec3& position = Vec3{0});
// Glints that keep rising from a spot worth a look.
Object& AddGlimmer(Object& parent, const Vec3& position = Vec3{0});
// Petals that keep falling from within a box of that size.
Object& AddCherryPetals(Object& parent, const Vec3& position, const Vec3& area);

// A glowing ring with rising glints and a marker above, around something that stands on the floor.
Object& AddDeskHighlight(Object& parent, const Vec3& position = Vec3{0});

// These make a root object, as a Template does: `Template{MakeWaterSplash}`.
// Flat shapes on the ground, with the renderer on the root: a pool 1 m across, and a shoe's print toward +z.
Object& MakeBloodPool(Scene& scene);
Object& MakeBloodFootprint(Scene& scene);
// These remove themselves: the splash after 2 s, the others when they have played.
Object& MakeWaterSplash(Scene& scene);
// A heart that rises from head height above the root, cracked in two.
Object& MakeBrokenHeart(Scene& scene);
Object& MakeRemovalPuff(Scene& scene);
Object& MakeComicBurst(Scene& scene);

inline constexpr int kComicWordCount = 4;
// "POW!" and its like, in a jagged bubble.
Object& MakeComicWord(Scene& scene, int word);

}  // namespace content
