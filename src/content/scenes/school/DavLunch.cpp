#include "content/scenes/school/DavLunch.h"

#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Widgets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/chapters/DavBag.h"
#include "game/chapters/DavScript.h"
#include "game/frame/ChapterDisableObject.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/player/DoorInteract.h"
#include "game/player/UniversalInteract.h"

namespace content {
namespace {

// Metres. Each volume reaches a step beyond the thing, so that she can use it from any side.
constexpr Vec3 kReach{1.4f, 2, 1.4f};
constexpr Vec3 kReachCentre{0, 1, 0};
constexpr float kHandleLength = 1.25f;
constexpr float kHandleRadius = 0.014f;
// The barring broom lies across the inside of the door at the height of its handles, a hand's width from it:
// its head at the jamb by the hinges, and its handle reaching past the door's own handle to the other jamb,
// flat against the wall either side.
constexpr Vec3 kAcrossTheDoor{-0.7f, 1.0f, -1.6f};
// Degrees: on its side, the handle along the door towards +x.
constexpr float kOnItsSide = -90;
// Every play mode but Dav's: a game without a chapter, the other rivals' and the custom ones.
const std::vector<int> kNotDavsChapters{0, game::MainMenu::kSakuraChapter, game::MainMenu::kArisuChapter,
                                        game::MainMenu::kCustomMode, game::MainMenu::kFreeRoam};

MeshPtr BagMesh() {
  return MeshBuilder::Lazy([](MeshBuilder& bag) {
    bag.Paint(palette::kNavy).BevelledBox({0, 0.14f, 0}, {0.42f, 0.28f, 0.14f}, 0.05f);
    bag.Paint(palette::kIron).Box({0, 0.3f, 0}, {0.2f, 0.04f, 0.03f});
    bag.Paint(palette::kLemon).Box({0.12f, 0.16f, 0.075f}, {0.06f, 0.08f, 0.01f});
    bag.Paint(palette::kInk).Outline(0.004f);
  });
}

// Standing on its bristles, the handle up.
MeshPtr BroomMesh() {
  return MeshBuilder::Lazy([](MeshBuilder& broom) {
    broom.Paint(palette::kGold).Box({0, 0.07f, 0}, {0.3f, 0.14f, 0.06f});
    broom.Paint(palette::kWoodDark).Box({0, 0.16f, 0}, {0.32f, 0.05f, 0.07f});
    broom.Paint(palette::kWoodLight).Cylinder({0, 0.18f, 0}, kHandleRadius, kHandleLength);
    broom.Paint(palette::kInk).Outline(0.004f);
  });
}

// As the afternoon class lets out, behind its black screen, Dav is back in her uniform and her bag is gone
// from the gym: she goes home dressed as she came, and the change is never seen.
class DavChangesBack final : public Component {
 public:
  void Update() override {
    if (_changed || !game::DayCycle::Is(game::phase::kAfterSchool)) return;
    _changed = true;
    if (dav) dav->AfterClass();
  }

  Ref<game::DavScript> dav;

 private:
  bool _changed = false;
};

// The broom bars a shut door: laid across it, it swings the door to first, if it stood open, and then holds
// it, so that the door no longer opens from either side until the scene ends.
class BroomHoldsTheDoor final : public Component {
 public:
  void Start() override {
    if (door && door->isOpen) {
      // However recently a hand moved it, the broom's weight closes it now.
      door->delay = false;
      door->OpenClose();
    }
    if (handle) handle->SetEnabled(false);
  }

  Ref<game::DoorInteract> door;
  Ref<game::UniversalInteract> handle;
};

// The hinged door whose doorway is nearest to `place`.
const SwingDoor* NearestDoor(const School& school, const Vec3& place) {
  const SwingDoor* nearest = nullptr;
  for (const SwingDoor& door : school.campus.doors) {
    if (!door.doorway) continue;
    if (!nearest || Distance(door.doorway->Position(), place) < Distance(nearest->doorway->Position(), place))
      nearest = &door;
  }
  return nearest;
}

Object& AddProp(School& school, std::string name, const Vec3& at, const MeshPtr& mesh) {
  Object& prop = school.scene->Create(std::move(name), at);
  AddMesh(prop, "Mesh", mesh);
  return prop;
}

game::UniversalInteract& AddStep(Object& object, std::string label, bool on) {
  AddTrigger(object, kReach, kReachCentre);
  auto& step = AddInteract(object, PromptText(object.GetScene(), label));
  step.SetEnabled(on);
  return step;
}

}  // namespace

void AddDavLunch(School& school) {
  if (!school.dav.root) return;
  Object& root = *school.dav.root;
  auto& dav = root.Add<game::DavScript>();
  dav.Player = school.player.root;

  Object& laps = school.scene->Create("Dav's Laps");
  for (const Vec3& point : spots::kGymPoints) {
    dav.GymWaypoints.push_back(laps.AddChild("Gym Point " + std::to_string(dav.GymWaypoints.size()), point));
  }
  dav.GymUniform = school.dav.body.gymKit;

  Object& bag = AddProp(school, "Bag", spots::kBag, BagMesh());
  auto& davBag = bag.Add<game::DavBag>();
  davBag.DavScript = dav;
  AddStep(bag, "Take her phone", true).Bind(davBag, &game::DavBag::TakeSmartphone);
  bag.SetActive(false);
  dav.DavBagObject = bag;

  Object& broom = AddProp(school, "Broom", spots::kBroom, BroomMesh());
  AddStep(broom, "Take the broom", false).Bind(dav, &game::DavScript::TakeBroom);
  // In the other chapters it has no part to play, so it is not left lying about the gym.
  broom.Add<game::ChapterDisableObject>().Chapters = kNotDavsChapters;
  dav.DavBroom = broom;

  Object& spot = school.scene->Create("BroomSpot", spots::kBroomSpot);
  dav.LeaveBroomInteract = AddStep(spot, "Bar the door", false);
  dav.LeaveBroomInteract->Bind(dav, &game::DavScript::LeaveBroom);
  Object& barred = AddProp(school, "Barring Broom", spots::kBroomSpot + kAcrossTheDoor, BroomMesh());
  barred.SetRotation(Euler(0, 0, kOnItsSide));
  if (const SwingDoor* door = NearestDoor(school, spots::kBroomSpot)) {
    auto& holds = barred.Add<BroomHoldsTheDoor>();
    holds.door = door->doorway->Get<game::DoorInteract>();
    holds.handle = door->doorway->Get<game::UniversalInteract>();
  }
  barred.SetActive(false);
  dav.DavBroom2 = barred;

  root.Add<DavChangesBack>().dav = dav;
  if (school.canvas) dav.BlackScreenFade = ui::AddBlackScreen(*school.canvas);
}

}  // namespace content
