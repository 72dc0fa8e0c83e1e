#include "BusySchool.h"

#include <deque>
#include <string>

#include "content/characters/Roster.h"
#include "content/scenes/school/School.h"
#include "content/scenes/school/Students.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "game/Tags.h"

namespace bench {
namespace {

using namespace engine;

// Metres around a classmate's start within which her followers begin, so that no two stand in one place.
constexpr float kSpread = 2.5f;
constexpr float kFloorSearch = 1;
constexpr int kRingSize = 8;
constexpr float kMannerOfChat = 2;

// The names stay alive as long as the program does, since a person only refers to hers.
std::string_view NameFor(std::size_t number) {
  static std::deque<std::string> names;
  while (names.size() <= number) names.push_back("Visitor " + std::to_string(names.size() + 1));
  return names[number];
}

content::StudentSetting SettingOf(Scene& scene) {
  Object* player = scene.FindWithTag(game::tag::kPlayer);
  return {.player = player,
          .playerHead = player->FindBelow("Head"),
          .playerRightHand = player->FindBelow("RightHand"),
          .rig = scene.Find<OrbitRig>()};
}

// The classmate's day moved over by `offset`, each place kept to the floor that can be walked, so that her
// followers spread about her instead of standing in one another.
content::spots::StudentDay Beside(const content::spots::StudentDay& day, const Vec3& offset, NavMesh& mesh) {
  const auto move = [&](Vec3& place) {
    if (const auto floor = mesh.SamplePosition(place + offset, kFloorSearch)) place = *floor;
  };
  content::spots::StudentDay moved = day;
  move(moved.start.position);
  for (Vec3& stop : moved.route) move(stop);
  move(moved.desk);
  move(moved.lunch);
  moved.chatLook += offset;
  moved.lunchLook += offset;
  return moved;
}

void AddVisitors(Scene& scene, std::size_t extra) {
  const auto classmates = content::roster::Classmates();
  const auto& days = content::spots::StudentDays();
  const Object* gate = scene.FindNamed("Way Home");
  content::StudentSetting setting = SettingOf(scene);
  auto& mesh = scene.Use<NavMesh>();
  for (std::size_t number = 0; number < extra; ++number) {
    // They spread along the gate as the school's own students do.
    setting.exit = gate->Children()[number % gate->Children().size()];
    const std::size_t classmate = number % classmates.size();
    // Each lap around the classmates puts the followers one step further round her.
    const auto lap = static_cast<float>(number / classmates.size());
    const float angle = glm::two_pi<float>() * lap / kRingSize;
    const float reach = kSpread * (1 + std::floor(lap / kRingSize)) / 2;
    const Vec3 offset = Vec3{std::cos(angle), 0, std::sin(angle)} * reach;
    const content::Person visitor{NameFor(number), classmates[classmate].look};
    content::AddStudent(scene, visitor, Beside(days.at(content::spots::kRinaDay + classmate), offset, mesh),
                        kMannerOfChat, setting);
  }
}

}  // namespace

SceneBuild BuildBusySchool(Scene& scene, std::size_t extra) {
  SceneBuild school = content::BuildSchool(scene);
  for (school.Step(); !school.IsDone(); school.Step()) co_yield school.Progress();
  AddVisitors(scene, extra);
}

}  // namespace bench
