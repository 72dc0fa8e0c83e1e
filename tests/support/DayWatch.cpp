#include "support/DayWatch.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "game/frame/DayCycle.h"
#include "game/students/Senpai.h"

namespace support {

using namespace engine;

namespace {

// Metres a frame. Less is standing still; more is being put at a desk.
constexpr float kLeastStep = 0.002f;
constexpr float kLongestStep = 0.3f;
constexpr float kKnees = 0.5f;
// Degrees between one step and the next that make an about-turn.
constexpr float kAboutTurn = 120;

}  // namespace

DayWatch::DayWatch(const std::vector<content::Student*>& students) {
  for (content::Student* student : students) {
    if (student->root->IsActive()) Follow(*student->root);
  }
}

DayWatch::DayWatch(Scene& scene) {
  for (const Ref<Object>& student : scene.FindAllWithTag(game::tag::kStudent)) {
    if (student->IsActive()) Follow(*student);
  }
}

void DayWatch::Follow(Object& student) {
  Record& record = _records.emplace_back();
  record.root = student;
  record.name = student.Name();
  record.senpai = student.Get<game::Senpai>() != nullptr;
  record.lastPosition = student.Position();
}

bool DayWatch::Until(playtest::Driver& stage, const std::function<bool(const Record&)>& done,
                     double seconds) {
  return stage.WaitUntil(
      [&] {
        bool everyone = true;
        for (Record& record : _records) {
          if (!record.root) continue;
          Look(stage, record);
          everyone &= done(record);
        }
        return everyone;
      },
      seconds);
}

// Seats are not walls: a student steps in over one to sit on it.
void DayWatch::Look(playtest::Driver& stage, Record& record) {
  const Object& root = *record.root;
  const auto& animator = root.Require<Animator>();
  record.chatted |= animator.GetFloat("Chat") > 0 && game::DayCycle::Is(game::phase::kBeforeClass);
  record.satAtLunch |= animator.GetBool("Sit") && game::DayCycle::Is(game::phase::kLunchTime);

  const Vec3 position = root.Position();
  const Vec3 step = position - record.lastPosition;
  const float length = glm::length(step);
  if (length > kLeastStep && length < kLongestStep) {
    const Vec3 from = record.lastPosition + kUp * kKnees;
    if (stage.Use<Physics>().Raycast(from, step, length, game::layer::kSightMask)) ++record.throughWalls;
    if (glm::length(record.lastStep) > kLeastStep && AngleBetween(Flat(step), record.lastStep) > kAboutTurn) {
      ++record.reversals;
    }
    record.lastStep = Flat(step);
  } else {
    // A pause, then the way back, is a change of mind and no jitter.
    record.lastStep = Vec3{0};
  }
  record.lastPosition = position;
}

}  // namespace support
