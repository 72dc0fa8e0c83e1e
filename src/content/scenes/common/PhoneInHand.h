// Her phone as the world sees it: the model in her right hand, and the points round her that the pause
// camera and the phone's own camera use.
#pragma once

#include "content/scenes/common/Player.h"

namespace content {

// The pointers last as long as the scene does. All but the model are children of her root.
struct PhoneInHand {
  // Hidden; shown in her hand while she holds it.
  Object* model = nullptr;
  // Where the camera glides to while she is paused, and what it looks at: she stands left of the middle of
  // the picture, and her phone's screen fills the right.
  Object* pauseView = nullptr;
  Object* pauseLook = nullptr;
  // Where the probe for a wall in front of her starts, inside her at chest height.
  Object* wallProbe = nullptr;
  // Where the phone's camera sits: held up before her eyes, and held out for a selfie; and what each looks
  // toward: far ahead, and her face.
  Object* lens = nullptr;
  Object* selfieLens = nullptr;
  Object* farAhead = nullptr;
  Object* face = nullptr;
};

PhoneInHand AddPhoneInHand(const PlayerRig& player);

}  // namespace content
