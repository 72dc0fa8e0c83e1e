// Where things lie on the player's screen: a figure in the world as the camera shows it, and a panel of the
// interface, both as shares of the screen's width and height from the bottom left.
#pragma once

#include <string>

#include "engine/camera/Camera.h"
#include "playtest/Driver.h"

namespace support {

struct Span {
  engine::Vec2 least{1e9f};
  engine::Vec2 most{-1e9f};

  bool Within(engine::Vec2 low, engine::Vec2 high) const;
  bool Outside() const;
  bool Overlaps(const Span& other) const;
  bool Holds(engine::Vec2 point) const;
};

// A screen to try a scene on: its size in pixels, what the player holds, and her language.
struct ScreenCase {
  int width;
  int height;
  playtest::Hands hands;
  const char* locale;
};
playtest::Options On(const ScreenCase& screen, std::string scene, std::string dataDir = {});
// A desktop in English, a small one steered by a controller in German, and a wide phone in German.
inline constexpr ScreenCase kTrialScreens[] = {{1280, 720, playtest::Hands::kKeyboardAndMouse, "en"},
                                               {960, 540, playtest::Hands::kController, "de"},
                                               {2340, 1080, playtest::Hands::kTouch, "de"}};

// A person from her feet to the top of her hair and out to her hands and sleeves.
Span SpanOf(const engine::Camera& camera, const engine::Object& figure);
// The box that the interface gives the object; empty when it is not laid out.
Span SpanOf(playtest::Driver& driver, const engine::Object& panel);

}  // namespace support
