// Renders each score to an Ogg Vorbis file of the same name, which the game streams as it plays: a tenth of
// the size of plain samples, and the scores' peaks stay far enough under full scale that coding them clips
// none.
#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "Orchestra.h"

namespace {

// From 0 (smallest) to 1 (best): about 160 kbit/s of stereo, which keeps a string section's shimmer.
constexpr double kVorbisQuality = 0.5;
// Samples (both channels) handed to the encoder at once.
constexpr std::size_t kSliceSamples = 8192;

void WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples) {
  SF_INFO format{};
  format.samplerate = baker::kSampleRate;
  format.channels = 2;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  double quality = kVorbisQuality;
  if (file) sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder takes the track a slice at a time: one call with minutes of samples overruns its stack.
  bool written = file != nullptr;
  for (std::size_t at = 0; written && at < samples.size(); at += kSliceSamples) {
    const auto count = static_cast<sf_count_t>(std::min(kSliceSamples, samples.size() - at));
    written = sf_write_float(file, samples.data() + at, count) == count;
  }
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
    std::set<std::filesystem::path> baked;
    for (int i = 3; i < argc; ++i) {
      input = argv[i];
      std::ifstream text{input};
      baked.insert(folder / input.filename().replace_extension(".ogg"));
      WriteOgg(*baked.rbegin(), orchestra.Perform(baker::ReadScore(text)));
    }
    // What an earlier bake left (a score since removed, or the plain samples of before) is never read.
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
      if (!baked.contains(entry.path())) std::filesystem::remove(entry.path());
    }
  } catch (const std::exception& error) {
    std::cerr << input.string() << ": " << error.what() << '\n';
    return 1;
  }
}
