/*
 * Keeps the tree of objects, with each one's switches, local placement and components. Activity
 * spreads downward at once, while world transforms are only marked stale and worked out when asked
 * for. Changes of layer and placement raise the scene's change counter. Destroying an object only
 * queues it with the scene, and DropDying later removes the components marked as dying.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name, std::uint64_t serial)
    : _scene(scene), _serial(serial), _name(std::move(name)) {}

void Object::SetTag(std::string_view tag) {
  if (tag != _tag) _scene.Retag(*this, tag);
}

void Object::SetLayer(int layer) {
  if (std::exchange(_layer, layer) != layer) ++_scene._changes;
}

void Object::SetLayerWithChildren(int layer) {
  SetLayer(layer);
  for (Object* child : _children) child->SetLayerWithChildren(layer);
}

void Object::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  RefreshActive();
}

// All the switches are set before any component hears of it, so each sees the finished state.
void Object::RefreshActive() {
  // Gathered first and handed over in one go, since callbacks may change the tree that
  // SpreadActive walks.
  std::vector<Component*> affected;
  SpreadActive(affected);
  if (!affected.empty()) _scene.Refresh(std::move(affected));
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = _activeSelf && (!_parent || _parent->_active);
  // The children depend on this object only through _active, so when it stays the same the whole
  // branch does.
  if (active == _active) return;
  _active = active;
  for (const auto& component : _components) {
    // Sequences end here, before the scene is told of the change and so before any OnDisable.
    if (!active) component->StopAllSequences();
    affected.push_back(component.get());
  }
  for (Object* child : _children) child->SpreadActive(affected);
}

void Object::Destroy() {
  if (!std::exchange(_doomed, true)) _scene._doomedObjects.emplace_back(this);
}

Object& Object::AddChild(std::string name, const Vec3& localPosition) {
  // Created without a parent at first; SetParent leaves the local transform alone, so the position
  // then counts from this object.
  Object& child = _scene.Create(std::move(name), localPosition);
  child.SetParent(this);
  return child;
}

void Object::SetParent(Object* parent) {
  // IsWithin also holds for the object itself, so this rules out every loop, which would make the
  // recursive walks endless.
  if (parent && parent->IsWithin(*this)) Fail(_name + " cannot be placed below itself");
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  // The local transform stays and the world one changes. Marking it before RefreshActive lets
  // components that wake up read the new place.
  MarkMoved();
  RefreshActive();
}

Object* Object::FindBelow(std::string_view name) const {
  for (Object* child : _children) {
    // Depth first: a match deep below the first child wins over the second child itself. This
    // object's own name is not tried.
    if (child->_name == name) return child;
    if (Object* found = child->FindBelow(name)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Object::SetLocal(const Transform& local) {
  _local = local;
  MarkMoved();
}

void Object::SetLocalPosition(const Vec3& position) {
  _local.position = position;
  MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
  _local.rotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
  _local.scale = scale;
  MarkMoved();
}

void Object::SetPosition(const Vec3& position) {
  // Takes the world position back through the parent's transform, as only the local one is stored.
  SetLocalPosition(_parent ? _parent->World().Unapply(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  // Normalized so that rounding does not build up when a rotation is read, turned and set again
  // and again.
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::LookAt(const Vec3& point) {
  const Vec3 direction = Normalized(point - Position());
  // A point at the object's own position gives no direction, so the rotation stays as it was.
  if (direction != Vec3{0}) SetRotation(LookRotation(direction));
}

void Object::ComputeWorld() const {
  // Asking the parent first brings stale ancestors up to date, so a fresh object never sits below
  // a stale one; MarkMoved relies on this.
  _world = _parent ? _parent->World() * _local : _local;
  _worldStale = false;
  ++_worldVersion;
}

// Everything below a stale object is stale already, so posing a whole skeleton visits each bone once.
void Object::MarkMoved() {
  if (std::exchange(_worldStale, true)) return;
  ++_scene._changes;
  for (Object* child : _children) child->MarkMoved();
}

void Object::Attach(Component* component, const ComponentType& type) {
  _components.emplace_back(component);
  _types.push_back(&type);
  component->_owner = this;
  component->_scene = &_scene;
  component->_type = &type;
  if (type.hearsTriggers) _triggerHearers.push_back(component);
  if (type.posesBones) _bonePosers.push_back(component);
  // Comes last, so that the scene receives a component whose owner, scene and type are set.
  _scene.Register(*component);
}

void Object::DropDying() {
  const auto isDying = [](const auto& component) { return component->_dying; };
  // These lists hold plain pointers and the test reads the component, so they are cleared before
  // the components are released below.
  std::erase_if(_triggerHearers, isDying);
  std::erase_if(_bonePosers, isDying);
  std::size_t kept = 0;
  for (std::size_t index = 0; index < _components.size(); ++index) {
    if (isDying(_components[index])) continue;
    // Both lists are packed in step, since an index must mean the same component in each. With the
    // second of three dying, the third moves to index 1 and both shrink to two.
    _types[kept] = _types[index];
    _components[kept++] = std::move(_components[index]);
  }
  _components.resize(kept);
  _types.resize(kept);
}

void Object::FailOnMissing(const std::type_info& type) const {
  Fail(_name + " has no component of type " + type.name());
}

}  // namespace engine
