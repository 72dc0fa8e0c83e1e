/*
 * Converts between UTF-8 and whole code points, where the number of leading ones in the first byte
 * gives the length of a sequence.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBitsPerTail = 6;

bool IsTail(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    // Keeps the lead's payload bits. For E2 82 AC the length is 3, the lead leaves 2, and the
    // tails make it 0x82 and then 0x20AC.
    char32_t letter = lead & (0x7F >> length);
    int missing = length == 0 ? 0 : length - 1;
    for (; missing > 0 && at < text.size() && IsTail(text[at]); --missing) {
      letter = letter << kBitsPerTail | (text[at++] & 0x3F);
    }
    // A stray tail has length 1 and is replaced. A sequence cut short becomes one replacement, and
    // the byte that broke it is read as the next lead.
    letters += missing == 0 && length != 1 && length <= 4 ? letter : kReplacement;
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  constexpr unsigned kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t letter : letters) {
    // Counts the tail bytes: 0x20AC passes two of the limits, so it takes two tails after the lead
    // 0xE2.
    int tails = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    text += static_cast<char>(kLeadBits[tails] | letter >> kBitsPerTail * tails);
    while (tails-- > 0) text += static_cast<char>(0x80 | (letter >> kBitsPerTail * tails & 0x3F));
  }
  return text;
}

}  // namespace engine
