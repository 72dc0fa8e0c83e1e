#pragma once

#include "engine/camera/Frustum.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/Texture.h"

namespace engine {

// A view of the scene along its object's forward axis. All its answers hold whether or not frames are drawn.
class Camera final : public Component {
 public:
  enum class Clear { kSky, kSolidColor };

  // The first camera marked `isMain` that is switched on, on an active object, and draws to the screen; or
  // null.
  static Camera* Main(const Scene& scene);
  // The one that the player sees through: of those switched on, the highest `depth`, and then the newest.
  static Camera* Drawing(const Scene& scene);

  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;
  Frustum GetFrustum() const { return Frustum{Projection() * View()}; }
  bool Sees(const Box3& box) const { return GetFrustum().Touches(box); }

  // x and y from 0 to 1, or in pixels, from the bottom left; z is metres ahead, negative behind the camera.
  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  // The unit direction from the camera through a pixel.
  Vec3 ScreenDirection(const Vec2& pixel) const;

  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.1f;
  float farClip = 600;
  Clear clear = Clear::kSky;
  Color background = kBlack;
  LayerMask cullingMask = kAllLayers;
  bool isMain = true;
  int depth = 0;
  // When set, the camera draws into this picture instead, once, on a clear ground and with no shadows: a
  // small rendering for the interface to show. Such a camera is neither the main one nor the one drawn.
  TexturePtr target;
};

}  // namespace engine
