#include "content/scenes/school/Lockers.h"

#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/effects/Effects.h"
#include "content/props/HungUniform.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "content/widgets/TouchControls.h"
#include "engine/camera/OrbitRig.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshRenderer.h"
#include "game/ADS/InterstitialAds.h"
#include "game/customisation/PlayerLocker.h"
#include "game/customisation/UniformLocker.h"
#include "game/frame/ConfigGame.h"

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
// The panel that holds the choice, and on a phone the arrows for a thumb at either end of it.
constexpr Vec2 kPanel{560, 168};
constexpr Vec2 kPhonePanel{600, 132};
constexpr float kArrowSide = 88;
constexpr float kArrowInset = 12;
// What the label says for each outfit that can be chosen, in the locker's order.
constexpr const char* kObjectives[] = {"Everyday",   "NoBag",      "TreeKill", "DragBody",
                                       "WalkAround", "ThrowInSea", "KillAll"};

// The locker's choice, in the player's hands: the shoulder buttons' pictures, or on a phone two arrows to
// tap.
void AddChoice(Object& panel, bool phone) {
  if (phone) {
    ui::AddTouchButton(panel, "LockerPrevious", ui::Icon("left"), Key::kLeft,
                       At(anchor::kLeft, {kArrowInset, 0}, Vec2{kArrowSide}));
    ui::AddTouchButton(panel, "LockerNext", ui::Icon("right"), Key::kRight,
                       At(anchor::kRight, {-kArrowInset, 0}, Vec2{kArrowSide}));
    ui::AddLabel(panel, Tr(kTable, "Choose"), At(anchor::kTop, {0, -14}, {360, 44}), ui::kStrong);
    return;
  }
  Object& row = ui::AddRow(panel, At(anchor::kTop, {0, -14}, {520, 48}), 14);
  ui::AddInputPicture(row, "LB", Sized(44, 44));
  ui::AddLabel(row, Tr(kTable, "Choose"), Sized(360, 44), ui::kStrong);
  ui::AddInputPicture(row, "RB", Sized(44, 44));
}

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

// The key that puts an outfit on is only offered for one that she has: for a locked one the key does
// nothing, and the lock beside its name says why.
class WearHintFollowsTheLock final : public Component {
 public:
  void Update() override {
    if (hint && locker) hint->SetActive(!locker->Locked);
  }

  Ref<game::PlayerLocker> locker;
  Ref<Object> hint;
};

// On a phone, while the locker is open, the thumb buttons that do nothing there step aside: the weapon
// slots that its panel would lie over, and the moves of a girl who stands still. Interact, which leaves in
// the outfit, stays, as do the phone and pause. What was hidden already stays hidden afterwards.
class ClearsTheIdleButtons final : public Component {
 public:
  void OnEnable() override {
    if (!canvas) return;
    const Object* touch = canvas->FindBelow("TouchControls");
    for (const char* name : kIdleAtTheLocker) {
      Object* button = std::string_view{name} == "WeaponSlots" ? canvas->FindBelow(name)
                                                               : (touch ? touch->FindBelow(name) : nullptr);
      if (!button || !button->IsActiveSelf()) continue;
      button->SetActive(false);
      _hidden.emplace_back(*button);
    }
  }

  void OnDisable() override {
    for (const Ref<Object>& button : _hidden) {
      if (button) button->SetActive(true);
    }
    _hidden.clear();
  }

  Ref<Object> canvas;

 private:
  static constexpr const char* kIdleAtTheLocker[] = {"WeaponSlots", "Joystick", "Kill",   "Y",
                                                     "A",           "Run",      "Crouch", "RB"};
  std::vector<Ref<Object>> _hidden;
};

Object& AddLockerPanel(School& school, game::PlayerLocker& locker) {
  const bool phone = school.scene->Use<Application>().IsMobile();
  const Vec2 size = phone ? kPhonePanel : kPanel;
  Object& panel =
      ui::AddPanel(ui::HudRoot(*school.canvas), "LockerPanel", At(anchor::kBottom, {0, 28}, size));
  AddChoice(panel, phone);
  // Interact leaves in what she has on; a phone has its own button for it beside the panel.
  const float bottom = phone ? 14 : 54;
  if (!phone) {
    Object& wear = ui::AddRow(panel, At(anchor::kBottom, {0, 10}, {300, 36}), 10);
    ui::AddInputPicture(wear, "Interact", Sized(34, 34));
    ui::AddLabel(wear, Tr(kTable, "Wear"), Sized(220, 34), ui::Left(ui::kNote));
    auto& follows = panel.Add<WearHintFollowsTheLock>();
    follows.locker = locker;
    follows.hint = wear;
  }
  if (phone) panel.Add<ClearsTheIdleButtons>().canvas = *school.canvas;
  const float sideRoom = phone ? kArrowSide + kArrowInset : 0;
  locker._lockedIcon = ui::AddImage(panel, ui::Icon("lock"),
                                    At(anchor::kBottomLeft, {sideRoom + 22, bottom + 8}, Vec2{40}), ui::kRose)
                           .Owner();
  locker._lockedIcon->SetActive(false);
  locker._objectiveLabel = ui::AddLabel(panel, Tr(kTable, "Everyday"),
                                        At(anchor::kBottom, {20, bottom}, {size.x - 2 * sideRoom - 130, 56}));
  panel.SetActive(false);
  return panel;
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
  swap._magicEffect = AddGlimmer(locker, kUseCentre);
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
