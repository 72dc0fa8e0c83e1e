#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace baker {

struct Voice {
  // A General MIDI program, or kDrumKit.
  int program = 0;
  int lowestKey = 0;
  int velocity = 0;
  int pan = 0;

  static constexpr int kDrumKit = -1;
};

struct Note {
  // Its place in the list of voices.
  int voice;
  int key;
  int velocity;
  // In seconds.
  double start;
  double end;
};

// A piece of music, with its sections played out note by note.
struct Score {
  std::vector<Voice> voices;
  std::vector<Note> notes;
  double seconds = 0;
};

// Throws std::runtime_error at the first mistake.
Score ReadScore(std::istream& text);

}  // namespace baker
