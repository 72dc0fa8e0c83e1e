// A sailor uniform hung up as a set on a wooden hanger: blouse, sleeves, collar with its bow, and the pleated
// skirt clipped on below, hanging from a rail 1.5 m above its origin.
#pragma once

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace content::props {

// The colours of a sailor uniform, from the blouse to the piping on its collar and skirt.
struct UniformColours {
  Color blouse;
  Color cloth;
  Color line;
};

MeshPtr HungUniformMesh(const UniformColours& colours);

}  // namespace content::props
