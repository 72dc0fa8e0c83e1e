/*
 * Gives an ad error its upper-case name; anything but kNoConnection reads as NOT_LOADED.
 */
#include "engine/services/AdProvider.h"

namespace engine {

std::string_view NameOf(AdError error) {
  return error == AdError::kNoConnection ? "NO_CONNECTION" : "NOT_LOADED";
}

}  // namespace engine
