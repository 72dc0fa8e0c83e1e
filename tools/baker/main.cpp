// Renders each score to a WAV file of the same name.
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "Orchestra.h"

namespace {

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
  SF_INFO format{};
  format.samplerate = baker::kSampleRate;
  format.channels = 2;
  format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  const auto count = static_cast<sf_count_t>(samples.size());
  const bool written = file && sf_write_float(file, samples.data(), count) == count;
  if (file) sf_close(file);
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: vantrel-baker SOUND_FONT OUTPUT_FOLDER SCORE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  std::filesystem::path input = argv[1];
  try {
    baker::Orchestra orchestra{input};
    std::filesystem::create_directories(folder);
    for (int i = 3; i < argc; ++i) {
      input = argv[i];
      std::ifstream text{input};
      WriteWav(folder / input.filename().replace_extension(".wav"),
               orchestra.Perform(baker::ReadScore(text)));
    }
  } catch (const std::exception& error) {
    std::cerr << input.string() << ": " << error.what() << '\n';
    return 1;
  }
}
