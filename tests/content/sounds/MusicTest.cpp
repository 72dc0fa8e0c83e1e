// The baked music: every track is there, compressed, as long as a loop should be, and never clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "content/sounds/Music.h"
#include "engine/audio/SoundFile.h"

namespace {

using content::Track;
using engine::SoundFile;

constexpr Track kTracks[] = {Track::kMenu,          Track::kSchoolMorning, Track::kSchoolNoon,
                             Track::kSchoolEvening, Track::kCity,          Track::kTenderEnding,
                             Track::kDarkEnding,    Track::kPolice,        Track::kKillerRush};
// The loudest a decoded sample may be: a little under full scale, so that coding the peaks clipped none.
constexpr int kLoudest = 32440;  // 0.99 of full scale
constexpr float kShortestLoopSeconds = 20;

TEST(Music, EveryTrackIsCompressedLongEnoughToLoopAndNeverClipped) {
  for (const Track track : kTracks) {
    const std::string path = content::Music(track)->Path();
    SCOPED_TRACE(path);
    std::ifstream bytes{path, std::ios::binary};
    char magic[4]{};
    bytes.read(magic, sizeof magic);
    EXPECT_EQ(std::string(magic, sizeof magic), "OggS");

    SoundFile file{path};
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Channels(), 2);
    EXPECT_GT(file.Seconds(), kShortestLoopSeconds);
    int loudest = 0;
    for (auto samples = file.Read(10, false); !samples.empty(); samples = file.Read(10, false)) {
      for (const std::int16_t sample : samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    EXPECT_LT(loudest, kLoudest);
    EXPECT_GT(loudest, kLoudest / 4) << "the track is all but silent";
  }
}

}  // namespace
