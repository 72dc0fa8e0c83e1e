// The cast speak in soft pitched syllables that follow the vowels, pauses and punctuation of the written
// line.
#pragma once

#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace content {

// What makes a voice someone's own.
struct Timbre {
  // The resting pitch, in hertz.
  float pitch = 300;
  // Scales the vowels' resonances: below 1 is a larger, darker speaker.
  float brightness = 1.1f;
  // How far the melody of a sentence strays from the resting pitch, in semitones.
  float liveliness = 3;
  // The share of air in the tone, from 0 to 1.
  float breath = 0.1f;
  float syllablesPerSecond = 10;
};

// The leads ("Roviz", "Haruto", "Sakura", "Dav", "Arisu", "Rina") have voices of their own; any other name
// gives a girl's or a boy's voice that is always the same for that name.
Timbre TimbreOf(std::string_view name, bool boy = false);

// The line, spoken. It lasts about 0.035 s a character, which keeps pace with typed text.
AudioClipPtr VoiceLine(const Timbre& timbre, std::string_view line);
// One clip for each line of a list.
template <class Lines>
std::vector<AudioClipPtr> VoiceLines(const Timbre& timbre, const Lines& lines) {
  std::vector<AudioClipPtr> clips;
  for (const auto& line : lines) clips.push_back(VoiceLine(timbre, line));
  return clips;
}

// Three different cries of fright.
std::vector<AudioClipPtr> Screams(const Timbre& timbre);
// A run of giggles, about a second and a half long.
AudioClipPtr Laughter(const Timbre& timbre);

}  // namespace content
