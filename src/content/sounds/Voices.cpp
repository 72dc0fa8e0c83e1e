/*
 * Turns written text into timed, pitched syllables and hands them to Utterance to be sounded.
 * VoiceLine reduces the text to plain letters, cuts it at punctuation, and has AddPhrase append
 * each piece's syllables to one shared list, whose last entry tells when the next phrase may
 * begin. Randomness is seeded from the phrase or the name, so the same input gives the same
 * syllables. Screams and Laughter need no text and write their syllables out directly.
 */
#include "content/sounds/Voices.h"

#include <algorithm>
#include <cctype>

#include "content/sounds/Syllable.h"
#include "engine/core/Random.h"

namespace content {
namespace {

struct Lead {
  std::string_view name;
  Timbre timbre;
};

constexpr Lead kLeads[] = {
    {"Roviz", {262, 1.08f, 1.8f, 0.16f, 9}},      // low, level and a little too calm
    {"Haruto", {147, 0.92f, 2.5f, 0.08f, 8.5f}},  // warm and unhurried
    {"Sakura", {349, 1.2f, 4, 0.08f, 10.5f}},     // bright and sing-song
    {"Dav", {233, 1.02f, 4.5f, 0.04f, 11.5f}},    // brisk
    {"Arisu", {311, 1.16f, 2, 0.26f, 8.5f}},      // a library whisper
    {"Rina", {392, 1.24f, 4.5f, 0.1f, 12}},       // a chatterbox
};

constexpr float kSecondsPerCharacter = 0.035f;
// A line of any length is voiced for no longer than this.
constexpr std::size_t kMostCharacters = 300;
constexpr float kSpeechPeak = 0.5f;
constexpr std::string_view kPunctuation = ".,!?;:";

std::uint64_t SeedOf(std::string_view text) {
  std::uint64_t seed = 0;
  // Order counts, unlike in a plain sum: "ab" gives 97 * 131 + 98 = 12805 and "ba" gives 12935.
  // Long texts simply wrap round, as the type is unsigned.
  for (const unsigned char byte : text) seed = seed * 131 + byte;
  return seed;
}

// One lower-case letter for each code point. Anything beyond ASCII stands in as some vowel.
std::string Letters(std::string_view line) {
  std::string letters;
  for (const unsigned char byte : line) {
    // UTF-8 continuation bytes, 0x80 to 0xBF, pass neither test, so a three-byte character still
    // counts once towards the timing.
    if (byte < 0x80) letters += static_cast<char>(std::tolower(byte));
    if (byte >= 0xC0) letters += "aeiou"[letters.size() % 5];
  }
  return letters.substr(0, kMostCharacters);
}

Onset OnsetOf(char letter) {
  const auto among = [letter](std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
  };
  if (among("szxfj")) return Onset::kHiss;
  if (among("tkpcqdbg")) return Onset::kTap;
  return letter == 'h' ? Onset::kBreath : Onset::kSmooth;
}

// The first vowel of the text, and the sound just before it.
Syllable SyllableAt(std::string_view text) {
  constexpr std::string_view kVowelLetters = "aeiou";
  const std::size_t at = text.find_first_of(kVowelLetters);
  if (at == std::string_view::npos) return {.vowel = Vowel::kU};
  // The index becomes the enum value, so the letters must stand in the order of Vowel.
  return {.vowel = static_cast<Vowel>(kVowelLetters.find(text[at])),
          .onset = OnsetOf(at > 0 ? text[at - 1] : ' ')};
}

// A phrase starts high and sinks; its last syllable is drawn out, rising for a question and falling for a
// stop.
void AddPhrase(std::vector<Syllable>& syllables, const Timbre& timbre, std::string_view phrase, char mark,
               float start) {
  RandomStream random{SeedOf(phrase)};
  const float seconds = static_cast<float>(phrase.size()) * kSecondsPerCharacter;
  // 21 characters last 0.735 s, which at 10 syllables a second makes 7. At least one is made, so
  // back() below has an entry of this phrase to draw out.
  const int count = std::max(1, static_cast<int>(seconds * timbre.syllablesPerSecond));
  const float beat = 1 / timbre.syllablesPerSecond;
  for (int i = 0; i < count; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    Syllable syllable = SyllableAt(phrase.substr(phrase.size() * i / count));
    syllable.start = start + beat * (static_cast<float>(i) + random.Range(0, 0.15f));
    syllable.seconds = beat * random.Range(0.75f, 1);
    syllable.fromSemitones =
        timbre.liveliness * (0.5f - progress + random.Range(-0.6f, 0.6f) + (mark == '!' ? 0.8f : 0));
    syllable.toSemitones = syllable.fromSemitones + random.Range(-1, 0.6f);
    syllable.level = random.Range(0.65f, 1);
    syllables.push_back(syllable);
  }
  Syllable& last = syllables.back();
  last.seconds = 1.5f * beat;
  last.toSemitones = last.fromSemitones + (mark == '?' ? 5.0f : mark == ',' ? 1.0f : -2.5f);
}

}  // namespace

Timbre TimbreOf(std::string_view name, bool boy) {
  const auto lead = std::ranges::find(kLeads, name, &Lead::name);
  if (lead != std::end(kLeads)) return lead->timbre;
  // The draws are made in the order written, so rearranging the fields changes the voices of names
  // that are not in the table.
  RandomStream random{SeedOf(name)};
  return {.pitch = boy ? random.Range(125, 185) : random.Range(245, 380),
          .brightness = boy ? random.Range(0.88f, 1) : random.Range(1.05f, 1.24f),
          .liveliness = random.Range(2, 4.5f),
          .breath = random.Range(0.04f, 0.2f),
          .syllablesPerSecond = random.Range(8.5f, 11.5f)};
}

AudioClipPtr VoiceLine(const Timbre& timbre, std::string_view line) {
  const std::string letters = Letters(line);
  std::vector<Syllable> syllables;
  for (std::size_t begin = 0; begin < letters.size();) {
    const std::size_t end = std::min(letters.find_first_of(kPunctuation, begin), letters.size());
    // Marks in a row leave empty pieces, which add nothing; in "what?!" the question mark shapes
    // the phrase.
    if (end > begin) {
      // A phrase waits for the one before it to finish, yet starts no sooner than its place in the
      // text: one at character 40 begins at 1.4 s or later.
      const float earliest = syllables.empty() ? 0 : syllables.back().start + syllables.back().seconds;
      // When the text runs out without a mark, letters[end] is the string's closing null, and the
      // phrase falls as it does for a full stop.
      AddPhrase(syllables, timbre, std::string_view{letters}.substr(begin, end - begin), letters[end],
                std::max(earliest, static_cast<float>(begin) * kSecondsPerCharacter));
    }
    begin = end + 1;
  }
  return Utterance("Voice", timbre, std::move(syllables), kSpeechPeak);
}

std::vector<AudioClipPtr> Screams(const Timbre& timbre) {
  using enum Vowel;
  const auto cry = [&](std::vector<Syllable> syllables) {
    return Utterance("Scream", timbre, std::move(syllables), 0.6f);
  };
  return {
      cry({{0, 0.12f, kI, Onset::kTap, 8, 15}, {0.09f, 0.9f, kA, Onset::kSmooth, 16, 12, 1, 0.6f}}),
      cry({{0, 0.16f, kA, Onset::kBreath, 6, 10, 0.7f}, {0.24f, 0.75f, kA, Onset::kBreath, 15, 9, 1, 0.8f}}),
      cry({{0, 0.7f, kI, Onset::kBreath, 12, 17, 1, 0.5f},
           {0.6f, 0.3f, kE, Onset::kSmooth, 16, 8, 0.7f, 0.5f}}),
  };
}

AudioClipPtr Laughter(const Timbre& timbre) {
  constexpr int kGiggles = 9;
  std::vector<Syllable> giggles;
  for (int i = 0; i < kGiggles; ++i) {
    const auto step = static_cast<float>(i);
    // Each giggle starts 0.9 semitones below the last, from 10 down to 2.8, and falls 2 more.
    const float semitones = 10 - 0.9f * step;
    giggles.push_back({0.16f * step, 0.11f, i < 2 ? Vowel::kU : Vowel::kA, Onset::kBreath, semitones,
                       semitones - 2, 1 - 0.06f * step});
  }
  return Utterance("Laughter", timbre, std::move(giggles), kSpeechPeak);
}

}  // namespace content
