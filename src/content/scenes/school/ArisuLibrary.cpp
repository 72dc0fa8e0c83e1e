/*
 * Sets up Arisu's library accident: one ArisuScript on her root is given the places, the racks and
 * the two trigger volumes that the event needs. The racks and the prompt to push them start
 * disabled, and the script holds references to both.
 */
#include "content/scenes/school/ArisuLibrary.h"

#include "content/campus/Spots.h"
#include "content/scenes/common/Volumes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/C3LibraryTrigger.h"
#include "game/frame/PlayerDesk.h"

namespace content {
namespace {

// A rack tips slowly at first and then all at once, onto its side toward -x.
constexpr float kFallSeconds = 0.6f;
constexpr float kFallenRoll = 80;

ControllerPtr FallController() {
  return PlayOnShow(AnimationClip{"Fall", kFallSeconds}
                        .Turn("", {{0, Vec3{0}}, {kFallSeconds, {0, 0, kFallenRoll}}}, Ease::kIn)
                        .Share());
}

}  // namespace

void AddArisuLibrary(School& school) {
  // Without Arisu the racks stay plain scenery, with no animator and no prompt.
  if (!school.arisu.root) return;
  auto& arisu = school.arisu.root->Add<game::ArisuScript>();
  arisu.libraryWaypoint = spots::kLibraryWaypoint;
  arisu.arisuDeadPos = spots::kArisuRestingPlace;
  arisu.pelvis = school.arisu.body.hips;
  // AddSchoolDay is what fills in school.desk, so it has to run before this.
  arisu.playerDesk = school.desk;
  arisu.accidentObjective = Tr("Objectives", "Arisu.Accident");

  for (const Ref<Object>& rack : school.campus.bookRacks) {
    if (!rack) continue;
    // The fall is built to play by itself, so the animator stays off to keep the rack upright
    // until it is wanted.
    rack->Add<Animator>(FallController()).SetEnabled(false);
    arisu.bookRacks.push_back(rack);
  }

  Object& racks = AddTriggerVolume(*school.scene, "Racks", spots::kRacksStand, spots::kRacksVolume);
  auto& push = AddInteract(racks, PromptText(racks.GetScene(), "Push the racks"));
  push.Bind(arisu, &game::ArisuScript::BooksFall);
  push.SetEnabled(false);
  arisu.playerLibraryTrigger = push;

  Object& library = AddTriggerVolume(*school.scene, "Library Reading Corner", spots::kLibraryVolume.centre,
                                     spots::kLibraryVolume);
  library.Add<game::C3LibraryTrigger>().arisu = arisu;
}

}  // namespace content
