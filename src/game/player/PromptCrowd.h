#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Inspection.h"
#include "game/Game.h"

namespace engine {
class Rect;
}

namespace game {

// Keeps the prompts of a crowd readable. When several students stand round her, their prompts would land on
// top of one another over their heads; instead they are stacked, each clear of the others. The one that she
// is aiming at keeps its place over its owner, then the nearest, and the rest rise above them. None slips
// under the rest of the display, such as the message feed or a thumb's button: it moves out from under it by
// the shortest way. Nor does a marker over a student farther off lie over one.
class PromptCrowd {
 public:
  // Takes a prompt just placed over its owner into this frame's crowd, and settles the whole crowd again.
  // `distance` is hers to the owner, in metres.
  static void Join(Scene& scene, Rect& prompt, bool lit, float distance);

 private:
  struct Member {
    Ref<Rect> rect;
    // The screen point over its owner, and its size as drawn, in pixels.
    Vec2 wanted;
    Vec2 size;
    bool lit;
    float distance;
  };

  static void Settle(float gap);
  static Vec2 PlaceFor(const Member& member, const std::vector<const Member*>& laid,
                       const std::vector<Vec2>& points, float gap);
  static void FindCovers(Scene& scene);
  static void LiftOverMarkers();

  static inline const Scene* _scene = nullptr;
  static inline std::uint64_t _frame = 0;
  static inline std::vector<Member> _members;
  // Screen pixels to a canvas unit.
  static inline float _canvasScale = 1;
  // What the display draws over the prompts this frame, in screen pixels.
  static inline std::vector<ScreenBox> _covers;
};

}  // namespace game
