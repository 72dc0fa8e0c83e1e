// The sound of a voice: a buzz at its pitch, shaped by the resonances of a vowel.
#pragma once

#include <vector>

#include "content/sounds/Voices.h"

namespace content {

enum class Vowel { kA, kE, kI, kO, kU };

// How a syllable begins.
enum class Onset { kSmooth, kHiss, kTap, kBreath };

struct Syllable {
  float start = 0;
  float seconds = 0;
  Vowel vowel = Vowel::kA;
  Onset onset = Onset::kSmooth;
  // The pitch glides between these, in semitones from the voice's resting pitch.
  float fromSemitones = 0;
  float toSemitones = 0;
  float level = 1;
  // A tremble of the pitch, in semitones.
  float quaver = 0;
};

// The syllables in that voice, as long as the last of them and as loud as `peak`.
AudioClipPtr Utterance(std::string name, const Timbre& timbre, std::vector<Syllable> syllables, float peak);

}  // namespace content
