/*
 * Reads a score line by line and plays its sections out into one list of timed notes. Voices and
 * sections are stored by name, and a play line looks them up, adds their notes at the score's
 * present end and moves that end on. Order matters: a play line sees only the voices, sections and
 * tempo read before it, and later changes leave the notes already written as they are.
 */
#include "Score.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "Notation.h"

namespace baker {
namespace {

// A section's lines by name: "chords", and one for each voice that plays.
using Section = std::map<std::string, std::vector<Bar>>;

template <class Map>
auto& Named(Map& map, const std::string& name) {
  if (!map.contains(name)) throw std::runtime_error("unknown name: " + name);
  return map.at(name);
}

// The first beat of a bar leans in, and the steps between beats hold back.
int Accent(double barFraction, int beatsPerBar) {
  // In a bar of 8 steps and 4 beats, step 0 gets 6, step 1 (beat 0.5) gets -7 and step 2 (beat 1)
  // gets 0.
  const double beat = barFraction * beatsPerBar;
  if (beat == 0) return 6;
  return beat == static_cast<int>(beat) ? 0 : -7;
}

class ScoreReader {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words{line};
    std::string head;
    if (!(words >> head) || head[0] == '#') return;
    if (head == "tempo") {
      words >> _beatsPerMinute >> _beatsPerBar;
    } else if (head == "voice") {
      ReadVoice(words);
    } else if (head == "section") {
      BeginSection(words);
    } else if (head == "play") {
      for (std::string name; words >> name;) Play(Named(_sections, name));
    } else {
      ReadBars(head, words);
    }
  }

  Score score;

 private:
  void ReadVoice(std::istream& words) {
    std::string name, program, lowest;
    Voice voice;
    if (!(words >> name >> program >> lowest >> voice.velocity >> voice.pan))
      throw std::runtime_error("incomplete voice");
    voice.program = program == "drums" ? Voice::kDrumKit : std::stoi(program);
    voice.lowestKey = ParseKey(lowest);
    // Notes keep the index, so defining a name again affects only later plays.
    _voices[name] = static_cast<int>(score.voices.size());
    score.voices.push_back(voice);
  }

  void BeginSection(std::istream& words) {
    std::string from, model;
    words >> _section >> from >> model;
    // The model is copied, so lines changed in the new section leave the model as it was.
    _sections[_section] = model.empty() ? Section{} : Named(_sections, model);
  }

  void ReadBars(const std::string& head, std::istream& words) {
    Section& section = Named(_sections, _section);
    std::string text;
    std::getline(words >> std::ws, text);
    if (head == "|") {
      for (const Bar& bar : ParseBars(text)) section[_line].push_back(bar);
      return;
    }
    _line = head;
    // An equals sign copies another line of this section, which must already be there.
    section[_line] = text.starts_with('=') ? Named(section, text.substr(1)) : ParseBars(text);
  }

  void Play(const Section& section) {
    const std::vector<Bar>& chords = Named(section, "chords");
    for (const auto& [name, bars] : section) {
      if (name == "chords") continue;
      // A line shorter than the chords repeats, and so must fit a whole number of times: under 8
      // bars of chords, 2 bars play four times, and 3 throw.
      if (bars.empty() || chords.size() % bars.size() != 0)
        throw std::runtime_error(name + " doesn't fit its section");
      PlayLine(Named(_voices, name), bars, chords);
    }
    // Moved on only after the loop, so that all the voices start together.
    score.seconds += static_cast<double>(chords.size()) * BarSeconds();
  }

  void PlayLine(int voiceIndex, const std::vector<Bar>& bars, const std::vector<Bar>& chords) {
    const Voice& voice = score.voices[voiceIndex];
    // The notes from this one on are still sounding.
    std::size_t firstHeld = score.notes.size();
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
      const Bar& steps = bars[bar % bars.size()];
      for (std::size_t step = 0; step < steps.size(); ++step) {
        const double fraction = static_cast<double>(step) / static_cast<double>(steps.size());
        const double start = score.seconds + (static_cast<double>(bar) + fraction) * BarSeconds();
        // A hold keeps the range, so its notes grow below. A rest empties it, and a hold after a
        // rest lengthens nothing.
        if (steps[step] != "-") firstHeld = score.notes.size();
        if (steps[step] != "-" && steps[step] != ".") {
          // Spreads the bar's chords evenly over its steps: with 8 steps and 2 chords, step 3
          // gives 3 * 2 / 8 = 0 and step 4 gives 1.
          const std::string& chord = chords[bar][step * chords[bar].size() / steps.size()];
          for (const int key : KeysOf(steps[step], chord, voice.lowestKey)) {
            score.notes.push_back(
                {voiceIndex, key, voice.velocity + Accent(fraction, _beatsPerBar), start, start});
          }
        }
        for (std::size_t held = firstHeld; held < score.notes.size(); ++held) {
          score.notes[held].end = start + BarSeconds() / static_cast<double>(steps.size());
        }
      }
    }
  }

  double BarSeconds() const { return 60.0 * _beatsPerBar / _beatsPerMinute; }

  int _beatsPerMinute = 120;
  int _beatsPerBar = 4;
  std::map<std::string, int> _voices;
  std::map<std::string, Section> _sections;
  // What is being read.
  std::string _section;
  std::string _line;
};

}  // namespace

Score ReadScore(std::istream& text) {
  ScoreReader reader;
  for (std::string line; std::getline(text, line);) reader.ReadLine(line);
  if (reader.score.notes.empty()) throw std::runtime_error("nothing is played");
  return reader.score;
}

}  // namespace baker
