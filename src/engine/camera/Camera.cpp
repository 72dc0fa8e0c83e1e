/*
 * Works out what a camera sees from its object's place and its own settings, with z pointing
 * ahead. View and Projection give this as matrices, while the point and pixel conversions reach it
 * through HalfExtent, so a change to one way must be matched in the other. Main and Drawing choose
 * a camera, and give null when none fits.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Half of the view's width and height one metre ahead.
Vec2 HalfExtent(const Camera& camera) {
  // At 60 degrees and an aspect of 2 this is about 1.15 by 0.58.
  return Vec2{camera.Aspect(), 1} * std::tan(glm::radians(camera.fieldOfView) / 2);
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
  for (Component* component : scene.AllOf(TypeOf<Camera>())) {
    auto* camera = static_cast<Camera*>(component);
    if (camera->isMain && !camera->target && camera->IsEnabled() && camera->Owner().IsActive()) return camera;
  }
  return nullptr;
}

Camera* Camera::Drawing(const Scene& scene) {
  Camera* top = nullptr;
  for (Camera* camera : scene.FindAll<Camera>()) {
    // On equal depth the later camera in the list wins.
    if (camera->IsEnabled() && !camera->target && (!top || camera->depth >= top->depth)) top = camera;
  }
  return top;
}

float Camera::Aspect() const {
  if (target) return static_cast<float>(target->Width()) / static_cast<float>(std::max(target->Height(), 1));
  const Vec2 size = glm::max(Use<Screen>().Size(), 1.f);
  return size.x / size.y;
}

Mat4 Camera::View() const {
  const Quat undo = glm::conjugate(Owner().Rotation());
  return Transform{undo * -Owner().Position(), undo}.Matrix();
}

Mat4 Camera::Projection() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  // A point level with the camera has no place in the picture, and would divide by zero below.
  if (local.z == 0) return Vec3{0};
  return {(Vec2{local} / local.z / HalfExtent(*this) + 1.f) / 2.f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  return WorldToViewport(point) * Vec3{Use<Screen>().Size(), 1};
}

Vec3 Camera::ScreenDirection(const Vec2& pixel) const {
  // Maps the picture to -1 to 1, undoing WorldToScreen: on a width of 800 pixels, 600 becomes 0.5.
  const Vec2 fromCentre = pixel / Use<Screen>().Size() * 2.f - 1.f;
  return Owner().Rotation() * glm::normalize(Vec3{fromCentre * HalfExtent(*this), 1});
}

}  // namespace engine
