/*
 * Runs the life of a scene's components: they are registered into one bucket per class, refreshed,
 * started, called stage by stage and finally retired. While the build depth is above 0, refreshes
 * pile up in a list that is flushed when the outermost build ends. A stage walks the buckets in
 * call order and calls the live, started components whose class answers it. Objects and components
 * to be destroyed wait in queues until RemoveDestroyed makes the farewell calls, clears the
 * indexes and frees them last.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void AppendComponents(const Object& object, std::vector<Component*>& components) {
  for (const auto& component : object.Components()) components.push_back(component.get());
}

}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : _engine(engine), _name(std::move(name)), _scheduler(std::make_unique<Scheduler>(engine.Use<Time>())) {}

Scene::~Scene() {
  _unloading = true;
  // Nothing wakes from here on, whatever the farewell calls make or switch on.
  ++_buildDepth;
  std::vector<Component*> components;
  for (const auto& object : _objects) AppendComponents(*object, components);
  Retire(components);
  _scheduler.reset();
  while (!_objects.empty()) _objects.pop_back();
}

Object& Scene::Create(std::string name, const Vec3& position) {
  Object& object = *_objects.emplace_back(new Object(*this, std::move(name), _nextSerial++));
  object.SetLocalPosition(position);
  return object;
}

Object& Scene::Instantiate(const Template& source, Object* parent) {
  ++_buildDepth;
  Object& copy = source(*this);
  if (parent) copy.SetParent(parent);
  --_buildDepth;
  // Inside another build the depth is still above 0 here, so Refresh puts the list back and the
  // outer build flushes it.
  Refresh(std::exchange(_unrefreshed, {}));
  return copy;
}

Object& Scene::Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                           Object* parent) {
  return Instantiate([&](Scene& scene) -> Object& {
    Object& copy = source(scene);
    // Parent first: SetParent keeps the local transform, so parenting after placing could shift
    // the copy in the world.
    if (parent) copy.SetParent(parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return copy;
  });
}

Object* Scene::FindWithTag(std::string_view tag) const {
  const auto tagged = _tagged.find(tag);
  if (tagged == _tagged.end()) return nullptr;
  const auto found = std::ranges::find_if(tagged->second, &Object::IsActive);
  return found == tagged->second.end() ? nullptr : *found;
}

std::vector<Ref<Object>> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Ref<Object>> found;
  const auto tagged = _tagged.find(tag);
  if (tagged == _tagged.end()) return found;
  found.reserve(tagged->second.size());
  for (Object* object : tagged->second) {
    if (object->IsActive()) found.emplace_back(object);
  }
  return found;
}

const std::vector<Component*>& Scene::AllOf(const ComponentType& type) const {
  static const std::vector<Component*> kNone;
  // The table can have gaps: a class whose index is in range but which was never registered here
  // has a null bucket.
  return type.index < _buckets.size() && _buckets[type.index] ? _buckets[type.index]->components : kNone;
}

Object* Scene::FindNamed(std::string_view name) const {
  Object* inactive = nullptr;
  for (const auto& object : _objects) {
    if (object->Name() != name) continue;
    if (object->IsActive()) return object.get();
    if (!inactive) inactive = object.get();
  }
  return inactive;
}

void Scene::Register(Component& component) {
  const ComponentType& type = component.Type();
  if (type.index >= _buckets.size()) _buckets.resize(type.index + 1);
  std::unique_ptr<Bucket>& bucket = _buckets[type.index];
  if (!bucket) {
    const std::vector<std::string>& order = _engine.Config().callOrder;
    // An unlisted class gets the list's length as its rank: with three names listed, those rank 0
    // to 2 and all others 3, and stages call equal ranks by class name.
    bucket = std::make_unique<Bucket>(&type, std::ranges::find(order, type.name) - order.begin());
    const auto key = [](const Bucket* each) { return std::tie(each->rank, each->type->name); };
    _callOrder.insert(std::ranges::upper_bound(_callOrder, key(bucket.get()), {}, key), bucket.get());
  }
  bucket->components.push_back(&component);
  Refresh({&component});
}

void Scene::Retag(Object& object, std::string_view tag) {
  if (!object.HasTag(kUntagged)) std::erase(_tagged[object._tag], &object);
  object._tag = tag;
  if (object.HasTag(kUntagged)) return;
  std::vector<Object*>& tagged = _tagged[object._tag];
  // Keeps the list sorted by serial, so an old object tagged late still comes before younger ones:
  // serial 5 goes between 2 and 9.
  tagged.insert(std::ranges::upper_bound(tagged, object.Serial(), {}, &Object::Serial), &object);
}

void Scene::Refresh(std::vector<Component*> components) {
  if (_buildDepth > 0) {
    _unrefreshed.insert(_unrefreshed.end(), components.begin(), components.end());
    return;
  }
  SortByCallOrder(components);
  for (Component* component : components) component->Refresh();
}

void Scene::SortByCallOrder(std::vector<Component*>& components) const {
  // Stable, so components of equal rank keep the order they came in. Each one's bucket must exist
  // already, which Register sees to before it refreshes.
  std::ranges::stable_sort(
      components, {}, [this](const Component* component) { return _buckets[component->Type().index]->rank; });
}

void Scene::Begin() {
  --_buildDepth;
  Refresh(std::exchange(_unrefreshed, {}));
  RunStarts();
}

void Scene::RunStarts() {
  while (!_unstarted.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& waiting : std::exchange(_unstarted, {})) {
      if (waiting) batch.push_back(waiting.Get());
    }
    SortByCallOrder(batch);
    for (Component* component : batch) {
      // The mark is set only on a live component, and before its Start, so a second entry in the
      // queue cannot start it twice.
      if (component->_live && !std::exchange(component->_started, true)) component->Start();
    }
  }
}

void Scene::RunStage(bool ComponentType::*answers, void (Component::*call)()) {
  RunStarts();
  // A call may add components, even of a new class; they join in once they have started.
  for (const Bucket* bucket : std::vector(_callOrder)) {
    if (!(bucket->type->*answers)) continue;
    // Index and size are read anew each time, since a call that adds a component of this class can
    // move the vector's storage.
    for (std::size_t index = 0; index < bucket->components.size(); ++index) {
      Component& component = *bucket->components[index];
      if (component._live && component._started) (component.*call)();
    }
  }
  RunStarts();
}

void Scene::RunFixedUpdates() { RunStage(&ComponentType::fixedUpdates, &Component::FixedUpdate); }

void Scene::RunUpdates() { RunStage(&ComponentType::updates, &Component::Update); }

void Scene::RunLateUpdates() { RunStage(&ComponentType::lateUpdates, &Component::LateUpdate); }

void Scene::RunSequences() {
  _scheduler->ResumeDue();
  RunStarts();
}

void Scene::RunEndOfFrameSequences() { _scheduler->ResumeAtEndOfFrame(); }

void Scene::Retire(const std::vector<Component*>& components) {
  for (Component* component : components) {
    // A component doomed both on its own and through its object is listed twice but gets its
    // farewell once.
    if (std::exchange(component->_dying, true)) continue;
    component->StopAllSequences();
    // Called on the component itself rather than through Scene::Refresh, which would only queue it
    // while the build depth is raised, as in the destructor.
    component->Refresh();
    if (component->_awake) component->OnDestroy();
  }
}

void Scene::RemoveDestroyed() {
  if (_doomedObjects.empty() && _doomedComponents.empty()) return;

  // Farewell calls may doom more. Nothing is freed until all have been made.
  std::vector<Component*> retired;
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    std::vector<Component*> components;
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
      components.push_back(&*component);
    // Destroying a child can append to this list, so it is walked by index until it stops growing;
    // grandchildren follow in the same way.
    for (std::size_t index = 0; index < _doomedObjects.size(); ++index) {
      const Object& object = *_doomedObjects[index];
      AppendComponents(object, components);
      for (Object* child : object.Children()) child->Destroy();
    }
    // Cleared before the farewell calls, so that objects doomed by OnDestroy remain for the next
    // pass.
    _doomedObjects.clear();
    Retire(components);
    retired.insert(retired.end(), components.begin(), components.end());
  }

  const auto isDying = [](const auto& component) { return component->_dying; };
  for (Bucket* bucket : _callOrder) {
    const auto isOfBucket = [&](const Component* component) { return &component->Type() == bucket->type; };
    // Pointers leave the buckets while the components still exist, since the dying mark is read
    // from them.
    if (std::ranges::any_of(retired, isOfBucket)) std::erase_if(bucket->components, isDying);
  }
  // Owners are collected first, as DropDying may free the components they are read from.
  std::vector<Object*> owners;
  for (const Component* component : retired) owners.push_back(&component->Owner());
  for (Object* owner : owners) owner->DropDying();

  for (const auto& object : _objects) {
    if (!object->_doomed) continue;
    object->SetTag(kUntagged);
    if (object->_parent) std::erase(object->_parent->_children, object.get());
  }
  std::erase_if(_objects, [](const auto& object) { return object->_doomed; });
}

}  // namespace engine
