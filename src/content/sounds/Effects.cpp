// The one-off effects. Each layer reads: wave, start, length, first and last frequency, level, attack,
// wobble.
#include <map>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "content/sounds/Voices.h"

namespace content {
namespace {

using synth::Layer;
using synth::Layered;
using enum synth::Wave;

// Bell notes one after another, `gap` seconds apart, each ringing for `ring`.
std::vector<Layer> Chime(std::initializer_list<float> notesHz, float gap, float ring) {
  std::vector<Layer> layers;
  // The size is read before the note is pushed, so the first note starts at 0 and each later one a
  // gap after the one before. Six notes with a gap of 0.07 start between 0 and 0.35, and with a
  // ring of 0.9 they overlap and end at 1.25.
  for (const float hz : notesHz)
    layers.push_back({kBell, gap * static_cast<float>(layers.size()), ring, hz, hz});
  return layers;
}

// clang-format off
std::map<Sfx, AudioClipPtr> InterfaceEffects() {
  // Layers of one event overlap a little, as in Click, where the bell enters at 0.03 while the
  // sine glides on until 0.07. Denied leaves 0.01 seconds between its two buzzes so that they are
  // heard apart.
  return {
    {Sfx::kClick, Layered("Click", 0.4f, {{kSine, 0, 0.07f, 660, 990}, {kBell, 0.03f, 0.14f, 1319, 1319, 0.5f}})},
    {Sfx::kFocus, Layered("Focus", 0.15f, {{kSine, 0, 0.05f, 1100, 1250}})},
    {Sfx::kBack, Layered("Back", 0.35f, {{kSine, 0, 0.08f, 784, 740}, {kSine, 0.06f, 0.14f, 523, 494}})},
    {Sfx::kDenied, Layered("Denied", 0.3f, {{kSaw, 0, 0.12f, 196, 185, 0.4f}, {kSine, 0, 0.12f, 196, 185},
                                            {kSaw, 0.13f, 0.22f, 156, 147, 0.4f}, {kSine, 0.13f, 0.22f, 156, 147}})},
    {Sfx::kPurchase, Layered("Purchase", 0.45f, {{kWideNoise, 0, 0.07f, 4500, 3000, 0.5f},
                                                 {kBell, 0.04f, 0.3f, 1568, 1568}, {kBell, 0.13f, 0.7f, 2093, 2093}})},
    {Sfx::kUnlock, Layered("Unlock", 0.5f, Chime({523, 659, 784, 1047, 1319, 1568}, 0.07f, 0.9f))},
    {Sfx::kNotice, Layered("Notice", 0.4f, Chime({880, 1319}, 0.11f, 0.6f))},
    {Sfx::kObjective, Layered("Objective", 0.5f, Chime({587, 880, 1109, 1175}, 0.12f, 1.3f))},
    {Sfx::kPhone, Layered("Phone", 0.3f, {{kSine, 0, 0.09f, 1175, 1175}, {kSine, 0.07f, 0.16f, 1760, 1760}})},
    {Sfx::kShutter, Layered("Shutter", 0.55f, {{kWideNoise, 0, 0.03f, 4200, 3000}, {kNarrowNoise, 0.02f, 0.07f, 1500, 2200, 0.3f},
                                               {kWideNoise, 0.09f, 0.06f, 2600, 1500}})},
  };
}

// The laugh is the one entry here that is not built from layers. It uses the timbre found under
// the name Roviz, so a change to that voice changes the laugh too.
std::map<Sfx, AudioClipPtr> SchoolEffects() {
  // The start field sets when a later part is heard. The door slides for 0.45 seconds and thumps
  // at 0.42, before the slide has ended; the second blip of the wash comes at 1.7, after the water
  // has stopped at 1.6.
  return {
    {Sfx::kSchoolBell, Layered("SchoolBell", 0.5f, Chime({523, 659, 587, 392, 440, 587, 659, 523}, 0.42f, 2.2f))},
    {Sfx::kDoor, Layered("Door", 0.45f, {{kWideNoise, 0, 0.45f, 320, 520, 0.5f, 0.1f, 26, 0.3f},
                                         {kSine, 0.42f, 0.13f, 140, 80}, {kNarrowNoise, 0.42f, 0.08f, 800, 600, 0.7f}})},
    {Sfx::kLocker, Layered("Locker", 0.45f, {{kNarrowNoise, 0, 0.05f, 2400, 2000}, {kBell, 0.05f, 0.35f, 233, 228, 0.7f},
                                             {kBell, 0.05f, 0.25f, 371, 365, 0.5f}, {kWideNoise, 0.05f, 0.1f, 900, 500, 0.6f}})},
    {Sfx::kCloth, Layered("Cloth", 0.3f, {{kWideNoise, 0, 0.2f, 1400, 3200, 1, 0.08f}, {kWideNoise, 0.15f, 0.22f, 2800, 1200, 0.7f, 0.06f}})},
    {Sfx::kPickUp, Layered("PickUp", 0.4f, {{kWideNoise, 0, 0.12f, 1500, 4000, 0.5f, 0.05f}, {kBell, 0.06f, 0.35f, 1760, 1790, 0.6f}})},
    {Sfx::kDrop, Layered("Drop", 0.45f, {{kSine, 0, 0.1f, 190, 100}, {kBell, 0, 0.16f, 920, 900, 0.4f}, {kBell, 0.12f, 0.12f, 980, 960, 0.2f}})},
    {Sfx::kBallBounce, Layered("BallBounce", 0.6f, {{kSine, 0, 0.16f, 170, 85}, {kBell, 0, 0.22f, 610, 590, 0.15f},
                                                    {kWideNoise, 0, 0.03f, 1200, 700, 0.3f}})},
    {Sfx::kWash, Layered("Wash", 0.4f, {{kWideNoise, 0, 1.6f, 3200, 2400, 0.7f, 0.2f, 9, 0.25f}, {kNarrowNoise, 0.1f, 1.4f, 900, 1300, 0.5f, 0.2f, 13, 0.4f},
                                        {kSine, 1.45f, 0.07f, 700, 1500, 0.6f}, {kSine, 1.7f, 0.07f, 850, 1800, 0.4f}})},
    {Sfx::kLaugh, Laughter(TimbreOf("Roviz"))},
    {Sfx::kTrainChime, Layered("TrainChime", 0.45f, Chime({784, 988, 1175, 988, 1319, 1175, 1568}, 0.17f, 0.9f))},
  };
}

// Some of these strike later than they start, which matters to code that times an action to them:
// the shelf's crash comes 0.45 seconds in, after the creak.
std::map<Sfx, AudioClipPtr> CrimeEffects() {
  // Kill and Sting each set two saws a semitone apart, 622 against 659 hertz and 880 against 932,
  // and glide both down by a semitone to keep the clash. Heartbeat passes a length of its own, as
  // the ambience beds do: its beats end at 0.48, which leaves 0.32 seconds of quiet.
  return {
    {Sfx::kStab, Layered("Stab", 0.6f, {{kWideNoise, 0, 0.12f, 1800, 6000, 0.6f, 0.08f}, {kSine, 0.1f, 0.16f, 160, 55},
                                        {kBell, 0.09f, 0.25f, 2500, 2400, 0.15f}})},
    {Sfx::kKill, Layered("Kill", 0.85f, {{kSine, 0, 0.7f, 120, 38}, {kWideNoise, 0, 0.2f, 2500, 400, 0.5f},
                                         {kSaw, 0, 0.9f, 622, 587, 0.15f}, {kSaw, 0, 0.9f, 659, 622, 0.15f}})},
    {Sfx::kChainsaw, Layered("Chainsaw", 0.55f, {{kSaw, 0, 0.55f, 45, 120, 1, 0.3f, 22, 0.2f}, {kSaw, 0.3f, 2.2f, 150, 125, 1, 0.25f, 31, 0.12f},
                                                 {kNarrowNoise, 0.3f, 2.1f, 2100, 1700, 0.4f, 0.3f, 31, 0.3f}})},
    {Sfx::kBodyFall, Layered("BodyFall", 0.6f, {{kSine, 0, 0.22f, 105, 45}, {kWideNoise, 0, 0.15f, 500, 200, 0.5f},
                                                {kSine, 0.16f, 0.16f, 90, 50, 0.5f}})},
    {Sfx::kSplash, Layered("Splash", 0.75f, {{kSine, 0, 0.2f, 220, 60, 0.8f}, {kWideNoise, 0.02f, 1.3f, 2600, 900, 1, 0.04f},
                                             {kSine, 0.45f, 0.08f, 420, 900, 0.3f}, {kSine, 0.66f, 0.07f, 560, 1250, 0.25f},
                                             {kSine, 0.9f, 0.07f, 480, 1100, 0.15f}})},
    {Sfx::kShelfCrash, Layered("ShelfCrash", 0.85f, {{kSaw, 0, 0.5f, 70, 110, 0.2f, 0.3f, 17, 0.2f}, {kSine, 0.45f, 0.7f, 95, 35},
                                                     {kWideNoise, 0.45f, 0.9f, 900, 250, 0.8f}, {kNarrowNoise, 0.7f, 0.12f, 520, 420, 0.6f},
                                                     {kNarrowNoise, 0.9f, 0.1f, 700, 560, 0.45f}, {kNarrowNoise, 1.2f, 0.1f, 450, 380, 0.3f}})},
    {Sfx::kHeartbeat, Layered("Heartbeat", 0.8f, {{kSine, 0, 0.2f, 85, 45, 1, 0.012f}, {kSine, 0.24f, 0.24f, 72, 40, 0.7f, 0.012f}}, 0.8f)},
    {Sfx::kSiren, Layered("Siren", 0.4f, {{kSine, 0, 4, 850, 850, 1, 1, 0.75f, 0.25f}, {kSaw, 0, 4, 850, 850, 0.2f, 1, 0.75f, 0.25f}})},
    {Sfx::kSting, Layered("Sting", 0.7f, {{kSine, 0, 2, 73, 49}, {kBell, 0, 2.4f, 147, 147, 0.6f}, {kBell, 0, 2.4f, 208, 208, 0.5f},
                                          {kSaw, 0, 1.8f, 880, 831, 0.1f, 0.02f, 7, 0.01f}, {kSaw, 0, 1.8f, 932, 880, 0.1f, 0.02f, 6, 0.01f}})},
  };
}

std::map<Sfx, AudioClipPtr> RushEffects() {
  // Both noises of the swing take 0.12 of their 0.24 seconds to rise, so it is loudest halfway
  // through. The pan's bell from 466 to 458 hertz is repeated in SlideWhistle and Dizzy has its
  // own, so retuning the pan here leaves the comic sounds as they are.
  return {
    {Sfx::kSwing, Layered("Swing", 0.45f, {{kWideNoise, 0, 0.24f, 450, 2200, 1, 0.12f}, {kNarrowNoise, 0, 0.24f, 350, 1100, 0.6f, 0.12f}})},
    {Sfx::kPanHit, Layered("PanHit", 0.75f, {{kBell, 0, 0.8f, 466, 458, 1, 0.002f, 11, 0.01f}, {kBell, 0, 0.5f, 733, 725, 0.6f},
                                             {kWideNoise, 0, 0.04f, 3000, 1500}})},
    {Sfx::kPoof, Layered("Poof", 0.45f, {{kSine, 0, 0.07f, 300, 900}, {kWideNoise, 0.02f, 0.35f, 1600, 400, 0.6f, 0.02f}})},
    {Sfx::kWhistle, Layered("Whistle", 0.35f, {{kSine, 0, 0.2f, 2350, 2450, 1, 0.03f, 38, 0.04f},
                                               {kSine, 0.24f, 0.75f, 2400, 2350, 1, 0.08f, 38, 0.04f}})},
  };
}

}  // namespace

std::vector<AudioClipPtr> ComicSounds() {
  // These have no Sfx, so a caller gets the whole set. SlideWhistle is a rise and a fall that meet
  // at 1900 hertz: the fall starts at 0.3 and the rise ends at 0.35, so there is no gap at the
  // turn.
  static const std::vector<AudioClipPtr> clips{
    Layered("Boing", 0.8f, {{kSine, 0, 0.7f, 160, 420, 1, 0.003f, 17, 0.3f}, {kSaw, 0, 0.5f, 160, 330, 0.2f, 0.003f, 17, 0.3f}}),
    Layered("Bonk", 0.85f, {{kBell, 0, 0.3f, 520, 300}, {kSine, 0, 0.14f, 260, 90}, {kNarrowNoise, 0, 0.05f, 1300, 900}}),
    Layered("SlideWhistle", 0.6f, {{kBell, 0, 0.25f, 466, 458}, {kSine, 0.05f, 0.3f, 600, 1900, 0.8f, 0.15f},
                                   {kSine, 0.3f, 0.55f, 1900, 450, 0.8f, 0.06f, 8, 0.02f}}),
    Layered("Dizzy", 0.7f, {{kBell, 0, 0.5f, 392, 385}, {kSine, 0.2f, 0.14f, 2100, 2900, 0.4f, 0.03f},
                            {kSine, 0.38f, 0.14f, 2300, 3100, 0.4f, 0.03f}, {kSine, 0.56f, 0.2f, 2900, 2000, 0.4f, 0.03f}}),
    Layered("Honk", 0.6f, {{kSaw, 0, 0.15f, 350, 392, 1, 0.03f}, {kSaw, 0.17f, 0.28f, 311, 262, 1, 0.03f}, {kSine, 0, 0.12f, 200, 80}}),
  };
  // The vector is copied, so a caller may reorder or drop entries without touching the set kept
  // here.
  return clips;
}
// clang-format on

AudioClipPtr Sound(Sfx effect) {
  // The first call builds the whole table, whichever effect it asks for, and later calls read it.
  // The language runs this initialiser once, even if two threads arrive together.
  static const std::map<Sfx, AudioClipPtr> clips = [] {
    std::map<Sfx, AudioClipPtr> all = InterfaceEffects();
    // An entry whose key is already in the table would stay behind in the group, so the earlier
    // group would win. The four groups share no key.
    all.merge(SchoolEffects());
    all.merge(CrimeEffects());
    all.merge(RushEffects());
    return all;
  }();
  // This throws for an effect without an entry, so a new Sfx needs a line in one of the four
  // groups.
  return clips.at(effect);
}

}  // namespace content
