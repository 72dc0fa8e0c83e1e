/*
 * Opens each track's rendered file the first time it is asked for, and hands the same clip to
 * later callers.
 */
#include "content/sounds/Music.h"

#include <array>

#include "engine/core/Assets.h"

namespace content {

AudioClipPtr Music(Track track) {
  // The names of the scores, in the order of Track.
  static constexpr std::array kNames{"Menu",         "SchoolMorning", "SchoolNoon", "SchoolEvening", "City",
                                     "TenderEnding", "DarkEnding",    "Police",     "KillerRush"};
  static std::array<AudioClipPtr, kNames.size()> clips;
  // The track's value picks both the name and the cache slot, so a new Track needs its name at the
  // same position.
  const auto index = static_cast<std::size_t>(track);
  const std::string name = kNames[index];
  if (!clips[index]) clips[index] = AudioClip::Streamed(name, BakedPath("music/" + name + ".ogg"));
  return clips[index];
}

}  // namespace content
