/*
 * Builds a snapshot of the running game as ordered JSON, so keys come out in the order they are
 * added. StateOf puts it together from one inspection of the interface, from components found in
 * the current scene and from static fields of the game's classes. Each helper makes one part, and
 * the student and player parts both start from the same position and yaw. Where there is nothing
 * to tell, a part is null or an empty list, so a reader finds the same top-level keys every time.
 */
#include "playtest/State.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Inspection.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/frame/RivalScript.h"
#include "game/murder/BloodManager.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "playtest/Driver.h"

namespace playtest {

using namespace engine;

namespace {

// Millimetres and tenths of a degree are as fine as anyone reads them.
constexpr double kPerMetre = 1000;
constexpr double kPerDegree = 10;

// Rounds to the nearest 1/parts. The arithmetic is in double because JSON numbers are held as
// doubles: 1.23456 with 1000 parts gives 1235 / 1000 = 1.235, while a float result would widen to
// 1.2350000143.
double Rounded(float value, double parts) { return std::round(value * parts) / parts; }

Json PlaceOf(const Object& object) {
  const Vec3 position = object.Position();
  // Braces whose entries all are pairs led by a string become an object; the three bare numbers
  // inside become an array.
  return {{"position",
           {Rounded(position.x, kPerMetre), Rounded(position.y, kPerMetre), Rounded(position.z, kPerMetre)}},
          {"yaw", Rounded(object.Yaw(), kPerDegree)}};
}

Json OrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

Json ControlsOf(const UiReport& ui) {
  // Made an array explicitly, since a default Json is null and a screen without controls has to
  // give [].
  Json controls = Json::array();
  for (const ControlReport& control : ui.controls) {
    controls.push_back({{"name", control.name},
                        {"label", control.label},
                        {"enabled", control.enabled},
                        {"focused", control.focused}});
  }
  return controls;
}

Json CoveredOf(const UiReport& ui) {
  Json covered = Json::array();
  for (const CoveredText& text : ui.covered) covered.push_back({{"text", text.text}, {"by", text.by}});
  return covered;
}

Json SavedOf(Driver& driver) {
  Json saved = Json::object();
  for (const auto& [key, value] : driver.GetEngine().Use<SavedValues>().All()) {
    // Stores whichever type the variant holds. A float 0.1 would widen here to
    // 0.10000000149011612, so its entry is then replaced by way of the text "0.1".
    std::visit([&](const auto& held) { saved[key] = held; }, value);
    // A float reads as its shortest spelling, not as the double nearest to it.
    if (const float* number = std::get_if<float>(&value)) saved[key] = std::stod(fmt::format("{}", *number));
  }
  return saved;
}

// A frozen player is one whose controller is switched off, or who has none.
Json PlayerOf(Driver& driver) {
  const Object* player = driver.GetScene().FindWithTag(game::tag::kPlayer);
  // A scene without a player gives null, and the static fields below are then left out altogether.
  if (!player) return nullptr;
  const auto* controller = player->Get<game::PkyController>();
  Json state = PlaceOf(*player);
  state.update({{"frozen", !controller || !controller->IsLive()},
                {"busy", game::ConfigGame::isInteracting},
                {"armed", game::WeaponInventory::isArmed},
                {"blood", game::BloodManager::_blood},
                {"carrying", game::ConfigGame::isCarry},
                {"dragging", game::ConfigGame::isPushing}});
  return state;
}

// The part that all students share. The flags start false so that each student has the same keys;
// updating one later changes its value and keeps its place in the order.
Json Student(const Object& object, const std::string& name, bool dead) {
  Json student = {{"name", name}};
  student.update(PlaceOf(object));
  student.update(
      {{"dead", dead}, {"leaving", false}, {"following", false}, {"senpai", false}, {"rival", false}});
  return student;
}

// A body, as a ragdoll lies: where each limb is, the hips first, and whether every one has come to rest.
// The student's own position stays where they fell.
Json BodyOf(const Object& object) {
  const auto* ragdoll = object.Get<Ragdoll>();
  if (!ragdoll) return nullptr;
  Json limbs = Json::array();
  // Starts true and turns false for good at the first limb still moving, so a ragdoll with no
  // limbs would count as resting.
  bool resting = true;
  for (const Ref<Rigidbody>& limb : ragdoll->Limbs()) {
    const Vec3 at = limb->Owner().Position();
    limbs.push_back({Rounded(at.x, kPerMetre), Rounded(at.y, kPerMetre), Rounded(at.z, kPerMetre)});
    resting = resting && limb->IsResting();
  }
  return {{"limbs", limbs}, {"resting", resting}};
}

Json StudentsOf(Driver& driver) {
  Json students = Json::array();
  for (const game::NpcMain* npc : driver.GetScene().FindAll<game::NpcMain>()) {
    const Object& object = npc->Owner();
    Json student = Student(object, npc->_name, npc->IsDead());
    student.update({{"leaving", npc->_goAway},
                    {"following", npc->isFollowPlayer},
                    {"senpai", object.Get<game::Senpai>() != nullptr},
                    {"rival", object.Get<game::RivalScript>() != nullptr}});
    // The key exists only for the dead; its value is null if the object has no ragdoll.
    if (npc->IsDead()) student["body"] = BodyOf(object);
    students.push_back(student);
  }
  // Killer Rush's crowd go by their own names, and a knocked-out one counts as dead.
  for (const game::NpcKillerRush* npc : driver.GetScene().FindAll<game::NpcKillerRush>()) {
    // These keep the four false flags from Student and get no "body", even when dead.
    students.push_back(Student(npc->Owner(), npc->Owner().Name(), npc->isDead));
  }
  return students;
}

}  // namespace

Json StateOf(Driver& driver) {
  // Inspected once, so that texts, overflow, covered texts and controls all come from the same
  // look at the interface.
  const UiReport ui = InspectUi(driver.GetScene());
  return {{"scene", driver.SceneName()},
          {"phase", OrNull(game::DayCycle::CurrentTime)},
          {"chapter", game::MainMenu::Chapter},
          {"ad", OrNull(driver.Ad())},
          {"texts", ui.texts},
          {"overflow", ui.overflow},
          {"covered", CoveredOf(ui)},
          {"controls", ControlsOf(ui)},
          {"saved", SavedOf(driver)},
          {"player", PlayerOf(driver)},
          {"students", StudentsOf(driver)}};
}

Json Describe(const Object& object) {
  Json components = Json::array();
  // Lists class names, the same ones that Peek matches against, in the order the object holds its
  // components.
  for (const auto& component : object.Components()) components.push_back(component->Type().name);
  Json description = PlaceOf(object);
  description.update({{"active", object.IsActive()}, {"tag", object.Tag()}, {"components", components}});
  return description;
}

}  // namespace playtest
