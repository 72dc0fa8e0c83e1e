#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/school/School.h"
#include "support/Stage.h"

namespace support {

// Follows students through a school day, frame by frame, and notes what each of them has done.
class DayWatch {
 public:
  struct Record {
    engine::Ref<engine::Object> root;
    std::string name;
    bool senpai = false;
    bool chatted = false;
    bool satAtLunch = false;
    // About-turns from one frame's step to the next: the sign of a jitter.
    int reversals = 0;
    // Steps at knee height that went through a wall.
    int throughWalls = 0;
    engine::Vec3 lastStep{0};
    engine::Vec3 lastPosition{0};
  };

  // Those who are at school: the active ones.
  explicit DayWatch(const std::vector<content::Student*>& students);
  // Those who are at school in a loaded scene: its active students.
  explicit DayWatch(engine::Scene& scene);

  // Runs frames until `done` holds for everyone still at school; false if the time runs out first.
  bool Until(playtest::Driver& stage, const std::function<bool(const Record&)>& done, double seconds);

  const std::vector<Record>& Records() const { return _records; }

 private:
  void Follow(engine::Object& student);
  void Look(playtest::Driver& stage, Record& record);

  std::vector<Record> _records;
};

}  // namespace support
