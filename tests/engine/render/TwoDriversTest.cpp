// The same frames drawn by two independent software drivers agree: a picture that only one driver draws
// right is a fault of ours that some player's graphics card will show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Png.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr const char* kDrivers[] = {"llvmpipe", "softpipe"};
constexpr int kWidth = 480;
constexpr int kHeight = 270;
// How far two drivers may differ. Their edges and the last bit of their arithmetic differ, so a few pixels
// along outlines change; a shader that one of them gets wrong changes whole surfaces.
constexpr int kPixelTolerance = 40;            // of 255, in any channel
constexpr double kDifferingShareLimit = 0.02;  // of the pixels
constexpr double kMeanDifferenceLimit = 1.5;   // of 255, over every channel of every pixel

struct Case {
  const char* scene;
  int chapter;
};
constexpr Case kCases[] = {{"School", 5}, {"DEMO JAPAN", 5}, {"KillerRush", 0}};

std::string ReadText(const std::string& path) {
  std::ifstream file{path};
  return std::string{std::istreambuf_iterator<char>{file}, {}};
}

// Plays the scene for two seconds in the playtest driver, drawn by `driver`, and takes its picture.
Pixels Draw(const support::TempDir& folder, const Case& test, const std::string& driver) {
  const std::string picture = folder / (driver + ".png");
  const std::string log = folder / (driver + ".log");
  const std::string playtest =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantrel-playtest");
  const std::string command =
      "printf 'wait 2\\nshot " + picture + "\\n' | GALLIUM_DRIVER=" + driver +
      " LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 "
      "VANTREL_LOG=debug '" +
      playtest + "' --data-dir '" + folder.Path() + "/" + driver + "' --scene '" + test.scene +
      "' --chapter " + std::to_string(test.chapter) + " --size " + std::to_string(kWidth) + "x" +
      std::to_string(kHeight) + " >/dev/null 2>'" + log + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(log);
  EXPECT_NE(ReadText(log).find("Drawing with " + driver), std::string::npos) << "not drawn by " << driver;
  return ReadPng(picture).value_or(Pixels{});
}

TEST(TwoDrivers, DrawThePlacesAlike) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.scene);
    const support::TempDir folder;
    const Pixels first = Draw(folder, test, kDrivers[0]);
    const Pixels second = Draw(folder, test, kDrivers[1]);
    ASSERT_EQ(first.width, kWidth);
    ASSERT_EQ(second.width, kWidth);
    ASSERT_EQ(first.bytes.size(), second.bytes.size());
    std::size_t differing = 0;
    double total = 0;
    for (std::size_t at = 0; at < first.bytes.size(); at += 4) {
      int most = 0;
      for (std::size_t channel = 0; channel < 3; ++channel) {
        const int difference = std::abs(first.bytes[at + channel] - second.bytes[at + channel]);
        most = std::max(most, difference);
        total += difference;
      }
      differing += most > kPixelTolerance;
    }
    const double pixels = static_cast<double>(first.bytes.size() / 4);
    EXPECT_LT(static_cast<double>(differing) / pixels, kDifferingShareLimit);
    EXPECT_LT(total / (pixels * 3), kMeanDifferenceLimit);
  }
}

}  // namespace
}  // namespace engine
