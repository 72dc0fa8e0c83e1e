#pragma once

#include <functional>

#include "playtest/Driver.h"

namespace support {

// The real main loop around a scene that the test builds by hand.
//
//   Stage stage{[&](Scene& scene) { door = scene.Create("Door").Add<Door>(); }};
//   stage.Wait(1);
class Stage : public playtest::Driver {
 public:
  explicit Stage(const std::function<void(engine::Scene&)>& build, playtest::Options options = {})
      : Driver(WithNoScene(std::move(options))) {
    LoadCustom([build](engine::Scene& scene) { return Run(build, scene); });
  }

 private:
  static playtest::Options WithNoScene(playtest::Options options) {
    options.scene.clear();
    return options;
  }

  static engine::SceneBuild Run(std::function<void(engine::Scene&)> build, engine::Scene& scene) {
    build(scene);
    co_return;
  }
};

}  // namespace support
