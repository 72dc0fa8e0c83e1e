// Writes the contact sheets by which the game's art is judged.
#include <filesystem>
#include <iostream>

#include "sheets/Sheet.h"

namespace {

// The name is both the SHEET argument and the stem of the file written.
struct Entry {
  std::string name;
  void (*write)(const std::string& path);
};

const Entry kSheets[] = {
    {"cast", sheets::WriteCast},       {"clips", sheets::WriteClips},   {"crowd", sheets::WriteCrowd},
    {"faces", sheets::WriteFaces},     {"hairs", sheets::WriteHairs},   {"icons", sheets::WriteIcons},
    {"outfits", sheets::WriteOutfits}, {"places", sheets::WritePlaces},
};

}  // namespace

// Exits with 2 for a wrong argument count or an unknown sheet, and with 1 when an exception ends
// the run, which leaves any later sheets unwritten.
int main(int argc, char** argv) try {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: vantrel-sheets OUT_DIR [SHEET]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool found = false;
  for (const Entry& sheet : kSheets) {
    if (argc == 3 && sheet.name != argv[2]) continue;
    const std::string path = folder / (sheet.name + ".png");
    sheet.write(path);
    std::cout << path << '\n';
    found = true;
  }
  // Without a SHEET argument every entry is written, so `found` is false only when argv[2] exists.
  if (!found) std::cerr << "no sheet is called " << argv[2] << '\n';
  return found ? 0 : 2;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
