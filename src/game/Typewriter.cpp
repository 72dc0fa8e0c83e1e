/*
 * Cuts UTF-8 text between code points, so the label never shows half a character.
 */
#include "game/Typewriter.h"

#include "engine/ui/Label.h"

namespace game {
namespace {

// "é" is C3 A9; A9 masked with C0 gives 80, so it stays with C3.
bool ContinuesCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

Sequence Type(Ref<Label> label, std::string line, float secondsPerLetter) {
  for (std::size_t start = 0; start < line.size();) {
    std::size_t end = start + 1;
    while (end < line.size() && ContinuesCodePoint(line[end])) ++end;
    if (label) label->SetText(label->Text() + line.substr(start, end - start));
    start = end;
    co_await Seconds{secondsPerLetter};
  }
}

}  // namespace game
