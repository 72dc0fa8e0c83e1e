/*
 * Builds trigger boxes and the prompts that go with them, as separate steps: AddInteract adds no
 * box, so its object needs one from AddTriggerVolume or AddTrigger as well.
 */
#include "content/scenes/common/Volumes.h"

#include "content/widgets/Prompts.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"

namespace content {

Object& AddTriggerVolume(Scene& scene, std::string name, const Vec3& pivot, const Volume& volume) {
  Object& object = scene.Create(std::move(name), pivot);
  // Taking off the pivot turns the world centre into the object's own space: centre x 5 with pivot
  // x 3 gives 2. This relies on the object having no rotation here.
  AddTrigger(object, volume.size, volume.centre - pivot);
  return object;
}

void AddTrigger(Object& object, const Vec3& size, const Vec3& centre) {
  // The layer is the whole object's, so it replaces whatever layer the object had before.
  object.SetLayer(game::layer::kVolume);
  auto& box = object.Add<BoxCollider>(size, centre);
  box.isTrigger = true;
}

void DressPrompt(game::VolumePrompt& prompt) {
  prompt._interactTemplate = ui::PromptTemplate();
  prompt._triangleTemplate = ui::MarkerTemplate();
}

game::UniversalInteract& AddInteract(Object& object, std::string label) {
  auto& interact = object.Add<game::UniversalInteract>();
  DressPrompt(interact);
  interact._textToShow = std::move(label);
  return interact;
}

std::string PromptText(Scene& scene, std::string_view english) { return game::PromptWords(scene, english); }

}  // namespace content
