// Places where standing makes something happen.
#pragma once

#include <string>

#include "content/campus/Plan.h"
#include "game/player/UniversalInteract.h"

namespace content {

// An object at `pivot` with a trigger box, which is given in world space.
Object& AddTriggerVolume(Scene& scene, std::string name, const Vec3& pivot, const Volume& volume);
// A trigger box in an object's own space.
void AddTrigger(Object& object, const Vec3& size, const Vec3& centre);

// Gives any VolumePrompt the usual prompt and marker.
void DressPrompt(game::VolumePrompt& prompt);
// Makes an object with a trigger something to hold "Interact" at. It has no events yet.
game::UniversalInteract& AddInteract(Object& object, std::string label);
// What a prompt says, in the player's language: `english` is its entry in the table of prompts.
std::string PromptText(Scene& scene, std::string_view english);

}  // namespace content
