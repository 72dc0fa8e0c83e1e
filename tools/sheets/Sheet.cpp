/*
 * Stages scenes in a running game, photographs them and joins the pictures into one PNG. Stage
 * must come before Snap, since it creates the camera that Snap looks up by name. Each Snap passes
 * its picture through the output file into memory, and Save finally overwrites that file with the
 * whole grid.
 */
#include "sheets/Sheet.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/Png.h"

namespace sheets {
namespace {

constexpr std::string_view kCameraName = "SheetCamera";

// Taking `build` by value lets the coroutine own its copy, however late it runs.
SceneBuild BuildStage(Scene& scene, std::function<void(Scene&)> build) {
  auto& camera = scene.Create(std::string{kCameraName}).Add<Camera>();
  camera.background = Rgb(0xCFE3F2);
  camera.depth = 1;
  build(scene);
  co_return;
}

}  // namespace

Sheet::Sheet(std::string pngPath, int cellWidth, int cellHeight, int columns)
    : driver({.scene = "", .width = cellWidth, .height = cellHeight}),
      _path(std::move(pngPath)),
      _columns(columns) {}

void Sheet::Stage(const std::function<void(Scene&)>& build) {
  driver.LoadCustom([build](Scene& scene) { return BuildStage(scene, build); });
}

void Sheet::Snap(const Vec3& eye, const Vec3& target, float fieldOfView, bool sky) {
  Object& view = *driver.GetScene().FindNamed(kCameraName);
  view.SetPosition(eye);
  view.LookAt(target);
  auto& camera = view.Require<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.clear = sky ? Camera::Clear::kSky : Camera::Clear::kSolidColor;
  // The sheet's own file holds each picture for a moment.
  driver.Shot(_path);
  _cells.push_back(ReadPng(_path).value());
}

// Needs at least one picture, as the first sets the cell size.
void Sheet::Save() const {
  const int width = _cells.front().width, height = _cells.front().height;
  const int count = static_cast<int>(_cells.size());
  // Rows round up: 25 pictures in 12 columns make 3, and the unused cells stay white.
  Pixels sheet{width * _columns, height * ((count + _columns - 1) / _columns), kWhite};
  for (int cell = 0; cell < count; ++cell) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        sheet.Set(cell % _columns * width + x, cell / _columns * height + y, _cells[cell].At(x, y));
      }
    }
  }
  if (!WritePng(_path, sheet)) throw playtest::Error("cannot write " + _path);
}

}  // namespace sheets
