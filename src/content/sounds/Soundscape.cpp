/*
 * Builds the audio sources of a scene and returns most of them by reference, so that the caller
 * can adjust them further. Music and ambience each get an object of their own, and loop from the
 * start except for the school's music, whose object also gets a SoundtrackSchool with three
 * tracks. Effects and footsteps go on an object that the caller already has.
 */
#include "content/sounds/Soundscape.h"

#include "engine/storage/SavedValues.h"
#include "game/frame/SoundtrackSchool.h"
#include "game/frame/WalkAudio.h"
#include "game/frame/WalkNew.h"

namespace content {
namespace {

constexpr float kDefaultMusicVolume = 0.3f;
// Other people's steps are only a hint that someone is near.
constexpr float kOthersStepVolume = 0.2f;
constexpr float kOthersStepReach = 14;

AudioSource& AddMusicSource(Scene& scene) {
  auto& source = scene.Create("Music").Add<AudioSource>();
  // Read once, when the source is made; the default stands in until a volume has been saved.
  source.volume = scene.Use<SavedValues>().GetFloat("Volume", kDefaultMusicVolume);
  return source;
}

AudioSource& Looping(AudioSource& source, AudioClipPtr clip) {
  source.clip = std::move(clip);
  source.loop = true;
  source.playOnAwake = true;
  return source;
}

}  // namespace

AudioSource& AddMusic(Scene& scene, Track track) { return Looping(AddMusicSource(scene), Music(track)); }

AudioSource& AddSchoolMusic(Scene& scene) {
  AudioSource& source = AddMusicSource(scene);
  // Unlike AddMusic, this sets neither a clip nor looping on the source. The component is given
  // the tracks in the order morning, noon, evening.
  source.Owner().Add<game::SoundtrackSchool>()._musics = {
      Music(Track::kSchoolMorning), Music(Track::kSchoolNoon), Music(Track::kSchoolEvening)};
  return source;
}

AudioSource& AddAmbience(Scene& scene, Ambience ambience, float volume) {
  // The source is added without a clip because Looping sets it.
  return Looping(scene.Create("Ambience").Add<AudioSource>(nullptr, volume), Sound(ambience));
}

AudioSource& AddAmbienceAt(Scene& scene, Ambience ambience, const Vec3& position, float reach, float volume) {
  AudioSource& source = AddAmbience(scene, ambience, volume);
  source.Owner().SetPosition(position);
  source.positional = true;
  // With a reach of 20 metres, near is 5 and far is 20.
  source.nearDistance = reach / 4;
  source.farDistance = reach;
  return source;
}

AudioSource& AddSound(Object& object, Sfx effect, float volume) {
  return object.Add<AudioSource>(Sound(effect), volume);
}

AudioSource& AddSoundAt(Object& object, Sfx effect, float volume) {
  AudioSource& source = AddSound(object, effect, volume);
  source.positional = true;
  return source;
}

void AddPlayerFootsteps(Object& walker) {
  auto& steps = walker.Add<game::WalkAudio>();
  steps._audioSource = walker.Add<AudioSource>();
  steps._defaultWalk = Footsteps(Ground::kHard);
  steps._grassWalk = Footsteps(Ground::kGrass);
  steps._woodWalk = Footsteps(Ground::kWood);
}

void AddFootsteps(Object& walker) {
  auto& source = walker.Add<AudioSource>(nullptr, kOthersStepVolume);
  source.positional = true;
  source.farDistance = kOthersStepReach;

  const std::vector<AudioClipPtr> clips = Footsteps(Ground::kHard);
  auto& steps = walker.Add<game::WalkNew>();
  steps.WalkSound = source;
  // The fields skip from WalkS1 to WalkS3, so from the second one on, the clip's index is two
  // below the field's number.
  steps.WalkS1 = clips[0];
  steps.WalkS3 = clips[1];
  steps.WalkS4 = clips[2];
  steps.WalkS5 = clips[3];
  steps.WalkS6 = clips[4];
  steps.WalkS7 = clips[5];
}

}  // namespace content
