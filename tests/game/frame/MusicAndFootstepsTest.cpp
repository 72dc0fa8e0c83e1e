// The music plays its tracks in turn for ever, by the clock on the wall rather than the game's; her steps
// sound like the ground under her, and everyone else's come from one set that changes a moment after each.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/frame/SoundtrackSchool.h"
#include "game/frame/WalkAudio.h"
#include "game/frame/WalkNew.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// A little more than a frame, to see past the frame in which something is due.
constexpr double kMoment = 0.05;

// Silence of that length: nothing here is listened to, only timed.
AudioClipPtr Clip(const std::string& name, float seconds) {
  return AudioClip::Synthesised(name, seconds, [](std::vector<float>&) {});
}

std::vector<AudioClipPtr> Clips(const std::string& name, int count, float seconds = 0.05f) {
  std::vector<AudioClipPtr> clips;
  for (int at = 0; at < count; ++at) clips.push_back(Clip(name + std::to_string(at), seconds));
  return clips;
}

struct Playlist {
  AudioSource* source = nullptr;
  SoundtrackSchool* soundtrack = nullptr;
};

Playlist AddPlaylist(Scene& scene, const std::vector<AudioClipPtr>& tracks) {
  Object& music = scene.Create("Music");
  Playlist playlist{&music.Add<AudioSource>(), &music.Add<SoundtrackSchool>()};
  playlist.soundtrack->_musics = tracks;
  return playlist;
}

TEST(SoundtrackSchool, PlaysEachTrackInTurnForEver) {
  const std::vector<AudioClipPtr> three{Clip("Morning", 1), Clip("Noon", 0.5f), Clip("Evening", 0.75f)};
  Playlist playlist;
  Stage stage{[&](Scene& scene) { playlist = AddPlaylist(scene, three); }};
  // The starts of the tracks, twice round the list.
  const double starts[] = {0, 1, 1.5, 2.25, 3.25, 3.75};
  double now = 0;
  for (std::size_t track = 0; track < std::size(starts); ++track) {
    stage.Wait(starts[track] + kMoment - now);
    now = starts[track] + kMoment;
    EXPECT_EQ(playlist.source->clip, three[track % 3]) << "at " << starts[track];
    EXPECT_EQ(playlist.soundtrack->currentMusic, static_cast<int>(track % 3)) << "at " << starts[track];
    EXPECT_TRUE(playlist.source->IsPlaying()) << "at " << starts[track];
  }
}

TEST(SoundtrackSchool, ReplaysATrackOfItsOwn) {
  const AudioClipPtr track = Clip("Only", 1);
  Playlist playlist;
  Stage stage{[&](Scene& scene) { playlist = AddPlaylist(scene, {track}); }};
  for (const double end : {1, 2, 3}) {
    stage.Wait(end - kMoment - stage.Now());
    EXPECT_TRUE(playlist.source->IsPlaying()) << end;
    // A playing that had run out and not begun again would leave the source silent.
    stage.Wait(2 * kMoment);
    EXPECT_TRUE(playlist.source->IsPlaying()) << end;
    EXPECT_EQ(playlist.source->clip, track) << end;
  }
}

// Each track lasts its length in real seconds: stopping the game, or the game over's slowing of the music,
// leaves the playlist's timing as it is.
TEST(SoundtrackSchool, KeepsTimeWhateverSlowsTheGameOrTheMusic) {
  struct Case {
    const char* what;
    float timeScale;
    float pitch;
  };
  for (const Case& check : {Case{"as it is", 1, 1}, Case{"the game stopped", 0, 1},
                            Case{"the game slowed", 0.25f, 1}, Case{"the music slowed", 1, 0.5f}}) {
    const std::vector<AudioClipPtr> two{Clip("First", 1), Clip("Second", 1)};
    Playlist playlist;
    Stage stage{[&](Scene& scene) { playlist = AddPlaylist(scene, two); }};
    stage.Use<Time>().scale = check.timeScale;
    playlist.source->pitch = check.pitch;
    for (const auto& [at, track] : {std::pair{1 - kMoment, 0}, {1 + kMoment, 1}, {2 + kMoment, 0}}) {
      stage.Wait(at - stage.Now());
      EXPECT_EQ(playlist.source->clip, two[track]) << check.what << " at " << at;
    }
  }
}

// Ground in strips along x, each 4 m wide, with nothing beyond the last.
constexpr std::pair<float, std::string_view> kGrounds[] = {
    {0, "Untagged"}, {4, "Grass"}, {8, "Wood"}, {12, "Water"}};
constexpr float kNoGround = 20;

struct Walker {
  Object* root = nullptr;
  WalkAudio* steps = nullptr;
  AudioSource* source = nullptr;
};

Walker AddWalker(Scene& scene) {
  for (const auto& [x, tag] : kGrounds) {
    Object& strip = scene.Create("Ground", {x, -0.5f, 0});
    strip.SetTag(tag);
    strip.Add<BoxCollider>(Vec3{4, 1, 4});
  }
  Walker walker{&scene.Create("Walker", {kNoGround, 0, 0})};
  // Her rig's ninth child is where the footsteps look down from.
  for (int child = 0; child < 9; ++child) walker.root->AddChild("Bone", {0, 0.4f, 0});
  walker.source = &walker.root->Add<AudioSource>();
  walker.source->volume = 0.9f;
  walker.steps = &walker.root->Add<WalkAudio>();
  walker.steps->_audioSource = *walker.source;
  walker.steps->_defaultWalk = Clips("Hard", 4);
  walker.steps->_grassWalk = Clips("Grass", 3);
  walker.steps->_woodWalk = Clips("Wood", 2);
  return walker;
}

TEST(WalkAudio, EachStepSoundsLikeTheLastGroundItKnew) {
  Walker walker;
  Stage stage{[&](Scene& scene) { walker = AddWalker(scene); }};
  const WalkAudio& steps = *walker.steps;
  EXPECT_EQ(walker.source->clip, steps._defaultWalk[0]);

  struct Case {
    const char* what;
    float x;
    std::string floor;
    const std::vector<AudioClipPtr>* clips;
    float volume;
  };
  // Before any ground is known, the first clip plays again at the source's own volume.
  const std::vector<AudioClipPtr> start{steps._defaultWalk[0]};
  const Case cases[] = {
      {"in the air at first", kNoGround, "", &start, 0.9f},
      {"on grass", 4, "Grass", &steps._grassWalk, 0.35f},
      {"on what is no ground", 12, "Grass", &steps._grassWalk, 0.35f},
      {"in the air", kNoGround, "Grass", &steps._grassWalk, 0.35f},
      {"on wood", 8, "Wood", &steps._woodWalk, 0.35f},
      {"on untagged ground", 0, "Default", &steps._defaultWalk, 0.3f},
  };
  for (const Case& check : cases) {
    walker.root->SetPosition({check.x, 0, 0});
    stage.Frame();
    std::set<AudioClipPtr> heard;
    for (int step = 0; step < 40; ++step) {
      walker.steps->OnAnimationEvent("Walk");
      EXPECT_TRUE(walker.source->IsPlaying()) << check.what;
      heard.insert(walker.source->clip);
    }
    EXPECT_EQ(steps.Floor, check.floor) << check.what;
    EXPECT_FLOAT_EQ(walker.source->volume, check.volume) << check.what;
    // Every clip but the first of a list is heard, and never the first.
    const auto& clips = *check.clips;
    const std::set<AudioClipPtr> expected =
        clips.size() == 1 ? std::set{clips[0]} : std::set(clips.begin() + 1, clips.end());
    EXPECT_EQ(heard, expected) << check.what;
  }
}

struct OthersSteps {
  WalkNew* steps = nullptr;
  AudioSource* source = nullptr;
};

OthersSteps AddOthersSteps(Scene& scene) {
  Object& walker = scene.Create("Walker");
  OthersSteps others{&walker.Add<WalkNew>(), &walker.Add<AudioSource>()};
  others.steps->WalkSound = *others.source;
  const std::vector<AudioClipPtr> clips = Clips("Step", 6);
  others.steps->WalkS1 = clips[0];
  others.steps->WalkS3 = clips[1];
  others.steps->WalkS4 = clips[2];
  others.steps->WalkS5 = clips[3];
  others.steps->WalkS6 = clips[4];
  others.steps->WalkS7 = clips[5];
  return others;
}

TEST(WalkNew, TheClipOfTheNextStepIsDrawnAMomentAfterEachStep) {
  OthersSteps others;
  Stage stage{[&](Scene& scene) { others = AddOthersSteps(scene); }};
  WalkNew& steps = *others.steps;
  EXPECT_EQ(others.source->clip, steps.WalkS1);

  // Each choice loads its clip by the next frame: there is no second clip, and the fifth also stands eighth.
  const AudioClipPtr WalkNew::*byChoice[] = {&WalkNew::WalkS1, &WalkNew::WalkS1, &WalkNew::WalkS3,
                                             &WalkNew::WalkS4, &WalkNew::WalkS5, &WalkNew::WalkS6,
                                             &WalkNew::WalkS7, &WalkNew::WalkS5};
  for (int choice = 1; choice <= 8; ++choice) {
    steps.WalkInt = choice;
    stage.Frame();
    EXPECT_EQ(others.source->clip, steps.*byChoice[choice - 1]) << choice;
  }

  // Two steps within 0.2 s both play the clip chosen before the first.
  steps.WalkInt = 4;
  stage.Frame();
  steps.OnAnimationEvent("Walk");
  stage.Wait(0.1);
  EXPECT_FALSE(others.source->IsPlaying());
  EXPECT_EQ(steps.WalkInt, 4);
  steps.OnAnimationEvent("Walk");
  EXPECT_TRUE(others.source->IsPlaying());
  EXPECT_EQ(others.source->clip, steps.WalkS4);

  // The draw is even over the eight choices, so two of the clips come up twice as often.
  std::map<AudioClipPtr, int> heard;
  for (int step = 0; step < 800; ++step) {
    steps.OnAnimationEvent("Walk");
    stage.Wait(0.2 + kMoment);
    heard[others.source->clip] += 1;
  }
  ASSERT_EQ(heard.size(), 6u);
  for (const AudioClipPtr& twice : {steps.WalkS1, steps.WalkS5}) {
    for (const AudioClipPtr& once : {steps.WalkS3, steps.WalkS4, steps.WalkS6, steps.WalkS7})
      EXPECT_GT(heard[twice], 1.5 * heard[once]);
  }
}

}  // namespace
}  // namespace game
