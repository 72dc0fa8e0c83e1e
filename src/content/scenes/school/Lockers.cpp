#include "content/scenes/school/Lockers.h"

#include <string>

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/effects/Effects.h"
#include "content/props/HungUniform.h"
#include "content/scenes/common/Volumes.h"
#include "content/scenes/school/LockerPanel.h"
#include "content/widgets/Prompts.h"
#include "engine/camera/OrbitRig.h"
#include "engine/locale/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "game/ADS/InterstitialAds.h"
#include "game/customisation/PlayerLocker.h"
#include "game/customisation/UniformLocker.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DisableAfterSeconds.h"

namespace content {
namespace {

constexpr std::string_view kTable = "Locker";
// The locker's trigger, in its own space: the floor in front of its door, where she stands to use it.
constexpr Vec3 kUseSize{1.3f, 2, 1.2f};
constexpr Vec3 kUseCentre{0, 1, 0.7f};
// Where she stands in front of it, as the locker puts her.
constexpr Vec3 kStandingSpot{0, 0, 0.6f};
// The locker's view: from a little above her eyes, out in the hall, looking at her and the open door.
constexpr Vec3 kViewPosition{0.5f, 1.45f, 2.9f};
constexpr Vec3 kViewLook{0, 1.0f, 0.5f};
// What the label says for each outfit that can be chosen, in the locker's order.
constexpr const char* kObjectives[] = {"Everyday",   "NoBag",      "TreeKill", "DragBody",
                                       "WalkAround", "ThrowInSea", "KillAll"};

constexpr props::UniformColours kWhiteSailor{palette::kSnow, palette::kUniformBlue, palette::kSnow};
// The black one is piped in white, as she wears it, so that its collar stands out from the blouse.
constexpr props::UniformColours kBlackSailor{palette::kCharcoal, palette::kInk, palette::kSnow};

// Where a uniform hangs, in the locker's space: from its rail, in the middle of the cabinet.
constexpr Vec3 kHangingPlace{0, 0, -0.22f};

// The uniform that hangs in the locker, apart from the one she wears.
Object& AddShownUniform(Object& locker, std::string name, const props::UniformColours& colours) {
  Object& shown = locker.AddChild(std::move(name), kHangingPlace);
  shown.Add<MeshRenderer>(props::HungUniformMesh(colours));
  return shown;
}

void AddOutfitLocker(School& school) {
  Object& locker = *school.campus.outfitLocker;
  AddTrigger(locker, kUseSize, kUseCentre);
  AddSparkle(locker, kUseCentre);
  // Where scripts send her to use it.
  school.scene->Create("Locker", locker.Position() + kStandingSpot);

  auto& use = locker.Add<game::PlayerLocker>();
  use._playerHead = school.player.body.head;
  use._clothes = school.player.body.lockerOutfits;
  for (const char* objective : kObjectives) use.Objectives.push_back(Tr(kTable, objective));
  use._keyPlayerTemplate =
      ui::PromptTemplate(school.scene->Use<Localization>().Get(kTable, "Open"), "Interact");
  use._trianglePromptTemplate = ui::MarkerTemplate();
  use._customPanel = AddLockerPanel(school, use);
  use._configGame = school.config;
  use._freeLook = school.rig;
  use.CamPos = locker.AddChild("LockerView", kViewPosition);
  use.CamLook = locker.AddChild("LockerLook", kViewLook);
  use._interstitialAd = school.managers->GetOrAdd<game::InterstitialAds>();
}

void AddUniformLocker(School& school) {
  Object& locker = *school.campus.uniformLocker;
  AddTrigger(locker, kUseSize, kUseCentre);
  auto& swap = locker.Add<game::UniformLocker>();
  swap._whiteUniform = *school.player.body.whiteUniform;
  swap._blackUniform = *school.player.body.blackUniform;
  // What hangs inside: the black uniform until she takes it, then the white one that she leaves.
  swap._blackUniformShow = AddShownUniform(locker, "BlackUniformShown", kBlackSailor);
  swap._whiteUniformShow = AddShownUniform(locker, "WhiteUniformShown", kWhiteSailor);
  swap._whiteUniformShow->SetActive(false);
  // The change glimmers for a moment, and then the locker is a locker again.
  swap._magicEffect = AddGlimmer(locker, kUseCentre);
  swap._magicEffect->Add<game::DisableAfterSeconds>();
  swap._magicEffect->SetActive(false);
  const std::string label = school.scene->Use<Localization>().Get(kTable, "BlackUniform");
  AddInteract(locker, label).Bind(swap, &game::UniformLocker::ChangeUniform);
}

}  // namespace

void AddLockers(School& school) {
  AddOutfitLocker(school);
  AddUniformLocker(school);
}

}  // namespace content
