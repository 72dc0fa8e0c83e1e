/*
 * Reads a small text notation for music and turns it into MIDI key numbers. ParseBars cuts a text
 * into bars of words, and KeysOf turns one such step into keys, joining its parts at '+': a drum
 * letter, a note with its octave, or a degree of the chord given with it. Chord degrees are placed
 * from lowestKey upward, so the same step can follow changing chords. Unknown notes, chords and
 * degrees throw.
 */
#include "Notation.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kOctave = 12;

// Semitones above the root of the third, the fifth and the colour note: a plain triad doubles its root.
struct Quality {
  int third;
  int fifth;
  // 12 stands for no colour note of its own, only the root an octave up.
  int colour;
};

const std::map<std::string, Quality> kQualities{
    {"", {4, 7, 12}},  {"m", {3, 7, 12}},    {"7", {4, 7, 10}},   {"maj7", {4, 7, 11}}, {"m7", {3, 7, 10}},
    {"m6", {3, 7, 9}}, {"add9", {4, 7, 14}}, {"sus", {5, 7, 10}}, {"dim", {3, 6, 9}},   {"m7b5", {3, 6, 10}},
};

// General MIDI percussion.
const std::map<std::string, int> kDrums{{"K", 36}, {"R", 37}, {"S", 38}, {"H", 42}, {"T", 45},
                                        {"O", 46}, {"C", 49}, {"W", 76}, {"Z", 70}};

// Takes a note name with its sharp or flat off the front of the word, as semitones above C.
int TakePitchClass(std::string& word) {
  // The place in the string is the number of semitones, with gaps for the black keys: 'e' is at 4,
  // 'f' at 5 and 'g' at 7.
  const std::size_t letter = word.empty()
                                 ? std::string::npos
                                 : std::string{"c d ef g a b"}.find(static_cast<char>(std::tolower(word[0])));
  if (letter == std::string::npos) throw std::runtime_error("not a note: " + word);
  // On a one-letter word, word[1] is the terminating null, which std::string allows to be read.
  // The first letter is always the note, so "bb" is 11 - 1 = 10.
  const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  word.erase(0, shift == 0 ? 1 : 2);
  return static_cast<int>(letter) + shift;
}

// The remainder of a negative number is negative in C++, hence the second round: for C (0) from
// key 55, -55 % 12 is -7, which becomes 5 and gives key 60.
int AtOrAbove(int pitchClass, int lowestKey) {
  return lowestKey + ((pitchClass - lowestKey) % kOctave + kOctave) % kOctave;
}

std::vector<int> ChordKeys(const std::string& degree, const std::string& chord, int lowestKey) {
  const std::size_t slash = chord.find('/');
  std::string suffix = chord.substr(0, slash);
  // Copied before TakePitchClass strips the root from suffix, so a chord without a slash has its
  // root as the bass.
  std::string bass = slash == std::string::npos ? suffix : chord.substr(slash + 1);
  const int root = AtOrAbove(TakePitchClass(suffix), lowestKey);
  if (!kQualities.contains(suffix)) throw std::runtime_error("not a chord: " + chord);
  const auto [third, fifth, colour] = kQualities.at(suffix);

  if (degree == "0") return {AtOrAbove(TakePitchClass(bass), lowestKey)};
  if (degree == "*") {
    std::vector<int> keys;
    for (const int interval : {0, third, fifth, colour}) {
      // Each note is folded into the octave from lowestKey, so the keys need not rise: C from 55
      // gives 60, 64 and 55. The doubled root is left out, as it would fold onto the root itself.
      if (interval != kOctave) keys.push_back(AtOrAbove(root + interval, lowestKey));
    }
    return keys;
  }
  // Counted up from the root without folding, so "10" over C at 60 is 76. On a plain triad "7" is
  // the same key as "8".
  const std::map<std::string, int> intervals{{"1", 0},
                                             {"3", third},
                                             {"5", fifth},
                                             {"7", colour},
                                             {"8", kOctave},
                                             {"10", kOctave + third},
                                             {"12", kOctave + fifth}};
  if (!intervals.contains(degree)) throw std::runtime_error("not a degree: " + degree);
  return {root + intervals.at(degree)};
}

}  // namespace

std::vector<Bar> ParseBars(const std::string& text) {
  std::vector<Bar> bars(1);
  std::istringstream words{text};
  for (std::string word; words >> word;) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  // Bar lines at the start, at the end or side by side leave empty bars, which are dropped here.
  std::erase_if(bars, [](const Bar& bar) { return bar.empty(); });
  return bars;
}

int ParseKey(const std::string& word) {
  std::string octave = word;
  const int pitchClass = TakePitchClass(octave);
  if (octave.size() != 1 || !std::isdigit(octave[0])) throw std::runtime_error("no octave in " + word);
  // Middle C, "c4", is 12 * (4 + 1) + 0 = 60. The octave goes with the letter, so "cb4" is 59.
  return kOctave * (octave[0] - '0' + 1) + pitchClass;
}

std::vector<int> KeysOf(const std::string& step, const std::string& chord, int lowestKey) {
  std::vector<int> keys;
  std::istringstream words{step};
  for (std::string word; std::getline(words, word, '+');) {
    // Drums are upper case and notes lower case, so "C" is a drum and "c4" a note; whatever is
    // left is read as a chord degree.
    if (kDrums.contains(word)) {
      keys.push_back(kDrums.at(word));
    } else if (std::islower(word[0])) {
      keys.push_back(ParseKey(word));
    } else {
      for (const int key : ChordKeys(word, chord, lowestKey)) keys.push_back(key);
    }
  }
  return keys;
}

}  // namespace baker
