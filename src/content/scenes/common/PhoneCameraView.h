// What she sees on her phone's screen while she takes photos: a viewfinder, the shutter, the selfie switch,
// the zoom and the way out.
#pragma once

#include "content/widgets/Widgets.h"

namespace game {
class RovizCamera;
class RovizSmartphone;
}  // namespace game

namespace content {

struct PhoneCameraView {
  // Hidden at first. The photo is taken without it.
  Object* root = nullptr;
  Slider* zoom = nullptr;
};

PhoneCameraView AddPhoneCameraView(Object& canvas, game::RovizCamera& camera, game::RovizSmartphone& phone);

}  // namespace content
