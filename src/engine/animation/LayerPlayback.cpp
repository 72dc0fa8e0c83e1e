/*
 * Runs one layer of a controller: picks a state, cross-fades to it and mixes its clips into a
 * pose. Choose appends a newly entered state to the list, Advance moves shares and progress on,
 * and Apply reads both without changing them. Choose must come before the first Advance, since
 * Fade takes the last entry of that list. Progress is counted in clip lengths, which keeps blended
 * loops of different lengths in step.
 */
#include "engine/animation/LayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Motion = AnimatorController::Motion;
using ResolvedState = AnimatorController::ResolvedState;

// A still pose has no length of its own; this keeps its progress finite.
constexpr float kShortestClip = 0.01f;

// The two neighbours of a blend that its parameter falls between; both the same for a single clip.
struct Neighbours {
  const Motion& Leading() const { return towardHigh < 0.5f ? *low : *high; }
  float Length() const {
    return std::max(Lerp(low->clip->length, high->clip->length, towardHigh), kShortestClip);
  }

  const Motion* low;
  const Motion* high;
  float towardHigh = 0;
  float rate = 1;
};

// Needs at least one motion, with the points in rising order. With points at 0, 2 and 6, a value
// of 3 gives the motions at 2 and 6, a quarter of the way toward the high one.
Neighbours NeighboursOf(const ResolvedState& state, std::span<const float> parameters) {
  const Motion* low = &state.motions.front();
  if (state.blendParameter < 0) return {low, low};
  const float value = parameters[state.blendParameter];
  if (!(value > low->at)) return {low, low};
  for (const Motion& high : state.motions) {
    if (value < high.at) return {low, &high, (value - low->at) / (high.at - low->at)};
    low = &high;
  }
  // With the last point at 6, a value of 9 plays at 1.5 times the speed.
  return {low, low, 0, low->at > 0 ? value / low->at : 1};
}

// A loop keeps only the fraction: progress 1.25 in a 0.8 second clip samples at 0.2 seconds. Other
// clips may run past their end, where Sample holds the last key.
void AddMotion(Mix& mix, const Motion& motion, float progress, float weight) {
  const float through = motion.clip->loops ? progress - std::floor(progress) : progress;
  mix.Add(*motion.clip, motion.slots, through * std::max(motion.clip->length, kShortestClip), weight);
}

}  // namespace

LayerPlayback::LayerPlayback(const AnimatorController& controller, std::size_t layer)
    : weight(controller.layers[layer].weight),
      _layer(&controller.layers[layer]),
      _resolved(&controller.resolved[layer]),
      _channels(controller.channels) {}

bool LayerPlayback::Holds(int state, std::span<const float> parameters) const {
  const std::vector<Condition>& conditions = _layer->states[state].when;
  for (std::size_t index = 0; index < conditions.size(); ++index) {
    const float value = parameters[(*_resolved)[state].conditionParameters[index]];
    if (value < conditions[index].least || value > conditions[index].most) return false;
  }
  return true;
}

bool LayerPlayback::IsPlayingOut() const {
  if (_playing.empty() || _playing.back().state == kNoState) return false;
  return _layer->states[_playing.back().state].playsOut;
}

const ResolvedState* LayerPlayback::Choose(std::span<const float> parameters) {
  const bool first = _playing.empty();
  const int current = first ? kNoState : _playing.back().state;
  const bool unfinished = IsPlayingOut() && _playing.back().progress < 1;

  int chosen = kNoState;
  for (int state = 0; state < static_cast<int>(_layer->states.size()) && chosen == kNoState; ++state) {
    // An unfinished state counts as holding at its own place in the order, so only earlier ones
    // can interrupt it.
    if (Holds(state, parameters) || (state == current && unfinished)) chosen = state;
  }
  if (!first && chosen == current) return nullptr;

  // Going to nothing takes as long as the state that is left took to come in.
  _fadeSeconds = first ? 0 : _layer->states[chosen == kNoState ? current : chosen].fade;
  // It enters with no share, which the next Advance raises. A state entered again while it is
  // still fading out gets a second entry and starts afresh.
  _playing.push_back({chosen, 0, 0});
  return chosen == kNoState ? nullptr : &(*_resolved)[chosen];
}

void LayerPlayback::Fade(float seconds) {
  float& share = _playing.back().share;
  const float grown = _fadeSeconds > 0 ? share + seconds / _fadeSeconds : 1;
  if (grown >= 1) {
    share = 1;
    _playing.erase(_playing.begin(), _playing.end() - 1);
    return;
  }
  // Keeps the total of the shares: when the newest grows from 0.25 to 0.5, the others are
  // multiplied by 2/3 and fall from 0.75 to 0.5 together.
  const float shrink = (1 - grown) / (1 - share);
  for (Playing& playing : _playing) playing.share *= shrink;
  share = grown;
  // A flag that flickers would otherwise pile up states too faint to see.
  constexpr float kFaintest = 1e-3f;
  _playing.erase(std::remove_if(_playing.begin(), _playing.end() - 1,
                                [](const Playing& playing) { return playing.share < kFaintest; }),
                 _playing.end() - 1);
}

LayerPlayback::Stretch LayerPlayback::Advance(std::span<const float> parameters, float seconds) {
  Fade(seconds);
  Stretch stretch;
  for (Playing& playing : _playing) {
    stretch = {};
    if (playing.state == kNoState || (*_resolved)[playing.state].motions.empty()) continue;
    const Neighbours pair = NeighboursOf((*_resolved)[playing.state], parameters);
    const AnimationClip& clip = *pair.Leading().clip;
    // Whole loops are dropped so that an hour of idling costs no precision.
    if (clip.loops && playing.progress >= 2) playing.progress -= 1;
    // Taken after the drop, so that both ends of the stretch count from the same loop. The drop
    // leaves progress at 1 or more, so a loop that has played out stays finished for Choose.
    const float before = playing.progress;
    playing.progress += seconds * pair.rate * _layer->states[playing.state].speed / pair.Length();
    stretch = {&clip, before * clip.length, playing.progress * clip.length};
  }
  // Reset on each pass, so this is the current state's stretch, with a null clip if that state has
  // none.
  return stretch;
}

void LayerPlayback::Apply(std::span<const float> parameters, Pose& pose, Mix& scratch) const {
  // A fade to or from nothing gets past this test: the empty entry adds no weight, so the pose
  // below shows through by its share.
  if (weight <= 0 || (_playing.size() == 1 && _playing.back().state == kNoState)) return;
  scratch.Clear(pose.size());
  for (const Playing& playing : _playing) {
    if (playing.state == kNoState || (*_resolved)[playing.state].motions.empty()) continue;
    const Neighbours pair = NeighboursOf((*_resolved)[playing.state], parameters);
    AddMotion(scratch, *pair.low, playing.progress, playing.share * (1 - pair.towardHigh));
    AddMotion(scratch, *pair.high, playing.progress, playing.share * pair.towardHigh);
  }
  (_layer->additive ? AddOnTop : Override)(pose, scratch, _channels, weight);
}

const AnimationClip* LayerPlayback::CurrentClip(std::span<const float> parameters) const {
  if (_playing.empty() || _playing.back().state == kNoState) return nullptr;
  const ResolvedState& state = (*_resolved)[_playing.back().state];
  return state.motions.empty() ? nullptr : NeighboursOf(state, parameters).Leading().clip;
}

}  // namespace engine
