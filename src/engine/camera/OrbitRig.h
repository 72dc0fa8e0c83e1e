#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Renderable;

struct OrbitAxis {
  float value = 0;
  // Units per second at full stick; it scales the mouse too. 0 mutes the input.
  float maxSpeed = 0;
  bool invert = false;
  // The input axis that turns it, or empty.
  std::string inputName;
};

// The third-person view: it circles a target and never enters a wall or the floor. Pinched, it comes in along
// its line toward her head and levels off behind it, never over her; close up it fades her, so that she never
// fills the screen, and leans down to what lies before her; anyone else whom it comes close to fades too. It
// eases back out. A CameraBrain carries it over
// to the camera. Its own object is placed where the view is.
class OrbitRig final : public Component {
 public:
  void OnEnable() override { _settled = false; }
  void OnDisable() override;
  void Update() override;

  // Puts the view straight behind `follow`, with no easing.
  void SnapBehind();
  // For the brain: works out this frame's view and moves the rig's object there.
  void Place(float seconds);

  // The character, with its pivot at the feet, and the point that the view is centred on, at about her chest.
  Ref<Object> follow;
  Ref<Object> lookAt;
  // The yaw of the view in world degrees.
  OrbitAxis xAxis{0, 200, false, "Mouse X"};
  // From 0, low and looking up, to 1, high and looking down.
  OrbitAxis yAxis{0.5f, 2, true, "Mouse Y"};
  float fieldOfView = 50;
  // Metres from the target at middle height.
  float distance = 3.4f;
  // Metres from `lookAt` up to the middle of her head, which a pinched view closes in on.
  float headRise = 0.2f;
  // Metres that the lens keeps from walls: enough to keep the corners of the camera's near plane out of them.
  float lensRadius = 0.2f;
  LayerMask obstacles = MaskOf(kDefaultLayer);

 private:
  float Turning(const OrbitAxis& axis, float stickShare) const;
  Vec3 EasePivot(float seconds);
  Quat Aim(const Vec3& lens, const Vec3& pivot, const Vec3& head, float closeness) const;
  float FreeDistance(const Vec3& from, const Vec3& direction, float wanted) const;
  // From 1, whole, to 0, gone; only `follow` and what it carries.
  void Fade(float opacity);
  // Anyone else whom the lens comes close to, so that no one who walks past it fills the picture.
  void FadeOthers(const Vec3& lens);

  Vec3 _pivot{0};
  // The line from her head out to the view: how far it has come to level with her head because something
  // pinches it, from 0 to 1, and metres along it.
  float _level = 0;
  float _reach = 0;
  float _opacity = 1;
  bool _settled = false;
  std::vector<Ref<Renderable>> _othersFaded;
};

}  // namespace engine
