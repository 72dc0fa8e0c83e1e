// What every rule of the game starts from: the engine's objects and components, under their plain names.
#pragma once

#include "engine/core/Scene.h"

namespace game {
using namespace engine;
}
