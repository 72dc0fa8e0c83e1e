#pragma once

#include "engine/core/Component.h"

namespace engine {

// On a camera's object: while it is switched on, the camera's picture takes the scene's PostProcessVolume.
class PostProcessLayer final : public Component {};

}  // namespace engine
