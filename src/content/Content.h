// What every builder of content starts from: the engine's objects and components, under their plain names.
#pragma once

#include "engine/core/Scene.h"

namespace content {
using namespace engine;
}
