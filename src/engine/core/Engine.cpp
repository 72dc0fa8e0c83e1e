/*
 * Starts a run by storing its settings and resetting RunState.
 */
#include "engine/core/Engine.h"

#include "engine/core/RunState.h"

namespace engine {

Engine::Engine(EngineConfig config) : _config(std::move(config)) { RunState::ResetAll(); }

}  // namespace engine
