// What a player hears at school, taken from the real mix: the morning's music from its first bar, and each
// of her steps as she walks in from the gate. Sounds are found by their shapes, which the mix holds as they
// are, whatever else plays over them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "content/sounds/Music.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "game/frame/WalkAudio.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;

// How alike two stretches of sound are, from -1 to 1, whatever their loudness: 1 is the same shape.
float Likeness(std::span<const float> heard, std::span<const float> sound) {
  double both = 0, heardPower = 0, soundPower = 0;
  for (std::size_t at = 0; at < sound.size(); ++at) {
    both += heard[at] * sound[at];
    heardPower += heard[at] * heard[at];
    soundPower += sound[at] * sound[at];
  }
  return heardPower > 0 && soundPower > 0 ? static_cast<float>(both / std::sqrt(heardPower * soundPower)) : 0;
}

// The two ears together, as one line of samples.
std::vector<float> Mono(const std::vector<float>& stereo) {
  std::vector<float> mono(stereo.size() / 2);
  for (std::size_t frame = 0; frame < mono.size(); ++frame)
    mono[frame] = stereo[2 * frame] + stereo[2 * frame + 1];
  return mono;
}

// The first stretch of a track as it was baked.
std::vector<float> Opening(content::Track track, float seconds) {
  SoundFile file{content::Music(track)->Path()};
  const std::vector<std::int16_t> samples = file.Read(seconds, false);
  std::vector<float> mono(samples.size() / static_cast<std::size_t>(file.Channels()));
  for (std::size_t at = 0; at < samples.size(); ++at) mono[at / file.Channels()] += samples[at];
  return mono;
}

// Counts her steps as they happen.
class StepCounter final : public Component {
 public:
  void OnAnimationEvent(std::string_view name) override { steps += name == "Walk"; }
  int steps = 0;
};

// One of her steps: where its frame's sound begins in the mix, and the clip that it chose.
struct Step {
  std::size_t start;
  AudioClipPtr clip;
};

// Plays the school, keeping all that it mixes.
class Listener {
 public:
  Listener()
      : driver({.scene = "School", .listen = true}),
        _counter(driver.Player().Add<StepCounter>()),
        _walk(driver.Player().Require<game::WalkAudio>()) {
    // The first frame, in which the scene began, is in the mix already.
    Keep();
  }

  // Frames, with each of her steps noted.
  void Play(double seconds, std::vector<Step>* steps = nullptr) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * kFps)); ++frame) {
      const int before = _counter.steps;
      const std::size_t start = mix.size();
      driver.Frame();
      Keep();
      if (steps && _counter.steps > before) steps->push_back({start, _walk._audioSource->clip});
    }
  }

  static constexpr int kFps = 60;
  playtest::Driver driver;
  std::vector<float> mix;

 private:
  void Keep() {
    const std::vector<float> taken = Mono(driver.GetEngine().Use<Audio>().TakeMix());
    mix.insert(mix.end(), taken.begin(), taken.end());
  }

  const StepCounter& _counter;
  const game::WalkAudio& _walk;
};

// Where a sound starts in the mix, from `earliest` to `latest` in samples, and how alike it is there.
struct Found {
  std::size_t start = 0;
  float likeness = -1;
};

Found Find(std::span<const float> mix, std::span<const float> sound, std::size_t earliest,
           std::size_t latest) {
  Found best;
  for (std::size_t start = earliest; start <= latest && start + sound.size() <= mix.size(); ++start) {
    const float likeness = Likeness(mix.subspan(start, sound.size()), sound);
    if (likeness > best.likeness) best = {start, likeness};
  }
  return best;
}

// The mix with a sound taken out of it, at the loudness at which the mix holds it from `start` on.
std::vector<float> Without(const std::vector<float>& mix, const std::vector<float>& sound,
                           std::size_t start) {
  const std::size_t length = std::min(sound.size(), mix.size() - start);
  double both = 0, power = 0;
  for (std::size_t at = 0; at < length; ++at) {
    both += mix[start + at] * sound[at];
    power += sound[at] * sound[at];
  }
  const auto gain = static_cast<float>(both / power);
  std::vector<float> rest = mix;
  for (std::size_t at = 0; at < length; ++at) rest[start + at] -= gain * sound[at];
  return rest;
}

float Loudness(std::span<const float> samples) {
  double power = 0;
  for (const float sample : samples) power += sample * sample;
  return static_cast<float>(std::sqrt(power / static_cast<double>(samples.size())));
}

TEST(SchoolSound, TheMusicAndHerStepsAreHeardInTheMix) {
  Listener listener;
  // The music starts with the school; she stands at the gate while its first bars play, then walks up the
  // path, and each step that her walk raises is noted with the clip that it chose.
  constexpr double kStanding = 1.5, kWalking = 4;
  listener.Play(kStanding);
  std::vector<Step> steps;
  listener.driver.Key("W", true);
  listener.Play(kWalking, &steps);
  listener.driver.Key("W", false);
  listener.Play(0.5);

  // The morning's track is heard from its first bar, and no other.
  const auto rate = static_cast<std::size_t>(kSampleRate);
  const std::vector<float> morning = Opening(content::Track::kSchoolMorning, kStanding + kWalking + 1);
  const std::span opening = std::span{morning}.first(rate / 4);
  const Found music = Find(listener.mix, opening, 0, rate / 8);
  EXPECT_GT(music.likeness, 0.8f) << "the morning's music";
  for (const content::Track other : {content::Track::kSchoolNoon, content::Track::kMenu})
    EXPECT_LT(Find(listener.mix, Opening(other, 0.25f), 0, rate / 8).likeness, 0.3f) << "another track";

  // The music is nearly all that is heard while she stands: taken out of the mix, it leaves little.
  const std::vector<float> rest = Without(listener.mix, morning, music.start);
  const auto standing = static_cast<std::size_t>(kStanding * kSampleRate);
  EXPECT_LT(Loudness(std::span{rest}.first(standing)), Loudness(std::span{listener.mix}.first(standing)) / 4);

  // In what is left, each of her steps is heard as the clip that it chose, within a frame of its own.
  ASSERT_GE(steps.size(), 4u);
  const std::size_t frame = rate / Listener::kFps;
  const std::vector<float> onWood = content::Footsteps(content::Ground::kWood)[1]->MakeSamples();
  const std::vector<float> onStone = content::Footsteps(content::Ground::kHard)[1]->MakeSamples();
  for (const Step& step : steps) {
    const std::string when =
        fmt::format("{} at {:.2f} s", step.clip->Name(), double(step.start) / kSampleRate);
    EXPECT_GT(Find(rest, step.clip->MakeSamples(), step.start - frame, step.start + frame).likeness, 0.7f)
        << when;
    // A step on other ground is not there.
    const auto& other = step.clip->Name() == "WoodStep" ? onStone : onWood;
    EXPECT_LT(Find(rest, other, step.start - frame, step.start + frame).likeness, 0.4f) << when;
  }
}

}  // namespace
