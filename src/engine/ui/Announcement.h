// What the player is meant to read before anything is put over it: a scene's title, what has been found, the
// result of a match. A full-screen ad waits while the screen is being read, so that it never lands on one.
#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine {

class Scene;

class Announcement final : public Component {
 public:
  enum class Kind {
    // Goes by itself, as a title, a finding or the fade before a result does: nothing covers it while it is
    // up.
    kPassing,
    // Stays until the player acts on it, as a result with its buttons does: it holds the screen only until
    // it has been read, and from then on what passed before it holds nothing back either.
    kResult,
  };

  static constexpr float kReadSeconds = 3;

  void OnEnable() override;
  // Read once it has been up this long in real time, however the game's clock runs meanwhile.
  bool IsRead() const;

  Kind kind = Kind::kPassing;
  float readSeconds = kReadSeconds;

 private:
  std::optional<double> _shownSince;
};

// Whether anything on the screen is still being read: a result that has not been up long enough, or, with no
// result read, anything that passes.
bool IsBeingRead(const Scene& scene);

}  // namespace engine
