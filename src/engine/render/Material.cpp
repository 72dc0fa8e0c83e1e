/*
 * Makes one plain material from the defaults, on the first call.
 */
#include "engine/render/Material.h"

namespace engine {

const MaterialPtr& Material::Plain() {
  static const MaterialPtr plain = Make({});
  return plain;
}

}  // namespace engine
