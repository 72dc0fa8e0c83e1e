// The pieces that give a scene its sound.
#pragma once

#include "content/sounds/Music.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"

namespace content {

// Loops one track on an object named "Music", at the volume that the player chose in the options.
AudioSource& AddMusic(Scene& scene, Track track);
// The same with the school's playlist. The options and the game over want the source that it returns.
AudioSource& AddSchoolMusic(Scene& scene);

// A bed of sound that is heard everywhere.
AudioSource& AddAmbience(Scene& scene, Ambience ambience, float volume = 0.3f);
// One that comes from a place, and fades out `reach` metres from it.
AudioSource& AddAmbienceAt(Scene& scene, Ambience ambience, const Vec3& position, float reach,
                           float volume = 0.6f);

// A source that holds an effect, ready to be played: flat, or heard from where the object is.
AudioSource& AddSound(Object& object, Sfx effect, float volume = 1);
AudioSource& AddSoundAt(Object& object, Sfx effect, float volume = 1);

// Both answer the "Walk" events of the animator on `walker`, and add no child to it. The player's steps sound
// like the ground below her child 8; anyone else's are the same everywhere and fade with distance.
// Each adds an audio source, so give a student her own for screams first.
void AddPlayerFootsteps(Object& walker);
void AddFootsteps(Object& walker);

}  // namespace content
