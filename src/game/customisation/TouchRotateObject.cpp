/*
 * Turns the model about the up axis every frame; a TouchDist.x of 50 gives -10 degrees.
 */
#include "game/customisation/TouchRotateObject.h"

#include "game/player/TouchField.h"

namespace game {

void TouchRotateObject::Update() {
  constexpr float kDegreesPerPixel = -0.2f;
  player->SetRotation(AngleAxis(_touch->TouchDist.x * kDegreesPerPixel, kUp) * player->Rotation());
}

}  // namespace game
