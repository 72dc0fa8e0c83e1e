/*
 * Hands androidLink to the application to open, whatever the platform.
 */
#include "game/ADS/QVScript.h"

#include "engine/platform/Application.h"

namespace game {

void QVScript::OpenAppStore() { Use<Application>().OpenUrl(androidLink); }

}  // namespace game
