#include "engine/ui/Announcement.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void Announcement::OnEnable() { _shownSince = Use<Time>().RealNow(); }

// One that has not been told that it is shown has only just come up.
bool Announcement::IsRead() const {
  return _shownSince && Use<Time>().RealNow() - *_shownSince >= readSeconds;
}

bool IsBeingRead(const Scene& scene) {
  bool passing = false;
  bool resultRead = false;
  for (const Announcement* announcement : scene.FindAll<Announcement>()) {
    if (!announcement->IsEnabled()) continue;
    if (announcement->kind == Announcement::Kind::kPassing) {
      passing = true;
    } else if (announcement->IsRead()) {
      resultRead = true;
    } else {
      return true;
    }
  }
  return passing && !resultRead;
}

}  // namespace engine
