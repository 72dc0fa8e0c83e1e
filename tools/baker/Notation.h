// The words of a score: pitches, chords and bars. assets/scores/README.md describes them.
// Whatever can't be understood throws std::runtime_error.
#pragma once

#include <string>
#include <vector>

namespace baker {

using Bar = std::vector<std::string>;

// Bars are parted by "|", and the steps within one by spaces.
std::vector<Bar> ParseBars(const std::string& text);
// The MIDI key of a pitch such as "f#4"; "c4" is 60.
int ParseKey(const std::string& word);
// The MIDI keys that one step sounds, over that chord, for a voice whose chords begin at or above
// `lowestKey`.
std::vector<int> KeysOf(const std::string& step, const std::string& chord, int lowestKey);

}  // namespace baker
