#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "playtest/Driver.h"

namespace sheets {

using namespace engine;

// A contact sheet: pictures of one size, drawn by the real game and laid out in rows. One exists at a time.
class Sheet {
 public:
  Sheet(std::string pngPath, int cellWidth, int cellHeight, int columns);

  // Replaces the scene with an empty one under a morning sun, which `build` then fills.
  void Stage(const std::function<void(Scene&)>& build);
  // Adds the next picture. Without `sky` the background is a plain pale blue.
  void Snap(const Vec3& eye, const Vec3& target, float fieldOfView, bool sky = false);
  void Save() const;

  playtest::Driver driver;

 private:
  std::string _path;
  int _columns;
  std::vector<Pixels> _cells;
};

// Each writes one sheet to that file.
void WriteCast(const std::string& path);
void WriteClips(const std::string& path);
void WriteCrowd(const std::string& path);
void WriteFaces(const std::string& path);
void WriteHairs(const std::string& path);
void WriteIcons(const std::string& path);
void WriteOutfits(const std::string& path);
void WritePlaces(const std::string& path);

}  // namespace sheets
