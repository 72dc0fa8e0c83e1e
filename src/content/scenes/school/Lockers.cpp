#include "content/scenes/school/Lockers.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/effects/Effects.h"
#include "content/scenes/common/Volumes.h"
#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "content/widgets/TouchControls.h"
#include "engine/camera/OrbitRig.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshBuilder.h"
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
// What the label says for each outfit that can be chosen, in the locker's order.
// The panel that holds the choice, and on a phone the arrows for a thumb at either end of it.
constexpr Vec2 kPanel{560, 168};
constexpr Vec2 kPhonePanel{600, 132};
constexpr float kArrowSide = 88;
constexpr float kArrowInset = 12;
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

// The colours of a sailor uniform, from the blouse to the piping on its collar and skirt.
struct UniformColours {
  Color blouse;
  Color cloth;
  Color line;
};

constexpr UniformColours kWhiteSailor{palette::kSnow, Rgb(0x4660A8), palette::kSnow};
// The black one is piped in white, as she wears it, so that its collar stands out from the blouse.
constexpr UniformColours kBlackSailor{Rgb(0x35344A), palette::kInk, palette::kSnow};
constexpr Color kBowRed = Rgb(0xE8435F);
constexpr Color kHangerWood = Rgb(0xB98A5E);

// Where a uniform hangs, in the locker's space: from its rail, in the middle of the cabinet.
constexpr Vec3 kRail{0, 1.5f, -0.22f};
constexpr float kShoulderDrop = 0.08f, kBlouseLength = 0.36f, kSkirtLength = 0.44f;
constexpr float kShoulderHalfWidth = 0.17f, kBlouseDepth = 0.06f;
constexpr float kPipingRadius = 0.004f;

// A ring around the hanging cloth, flattened front to back as cloth on a hanger is.
std::vector<Vec3> ClothRing(float y, float halfWidth, float halfDepth, int points = 16) {
  std::vector<Vec3> ring;
  for (int point = 0; point < points; ++point) {
    const float angle = 2 * kPi * static_cast<float>(point) / static_cast<float>(points);
    ring.push_back({halfWidth * std::cos(angle), y, halfDepth * std::sin(angle)});
  }
  return ring;
}

void DrawHanger(MeshBuilder& mesh, float shoulderY) {
  mesh.Paint(palette::kSteel)
      .Tube({{0, kRail.y - 0.02f, 0.012f}, {0, kRail.y + 0.02f, 0}, {0, kRail.y, -0.014f}}, {0.005f});
  mesh.Rod({0, kRail.y - 0.02f, 0}, {0, shoulderY + 0.04f, 0}, 0.005f, 5);
  mesh.Paint(kHangerWood);
  for (const float side : {-1.f, 1.f}) {
    mesh.Rod({0, shoulderY + 0.04f, 0}, {side * (kShoulderHalfWidth + 0.01f), shoulderY, 0}, 0.012f, 6);
  }
}

// Blouse, sleeves and sailor collar on a hanger, with the pleated skirt clipped on below: what she wears
// to school, hung up as a set.
void DrawHungUniform(MeshBuilder& mesh, const UniformColours& colours) {
  const float shoulder = kRail.y - kShoulderDrop;
  const float hem = shoulder - kBlouseLength;
  DrawHanger(mesh, shoulder);

  mesh.Paint(colours.blouse)
      .Loft({ClothRing(hem, kShoulderHalfWidth - 0.005f, kBlouseDepth),
             ClothRing(hem + 0.14f, kShoulderHalfWidth - 0.02f, kBlouseDepth + 0.004f),
             ClothRing(shoulder - 0.03f, kShoulderHalfWidth, kBlouseDepth),
             ClothRing(shoulder + 0.01f, 0.07f, 0.04f)},
            {.capStart = true, .capEnd = true});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 top{side * (kShoulderHalfWidth - 0.02f), shoulder - 0.02f, 0};
    const Vec3 cuff{side * (kShoulderHalfWidth + 0.035f), hem + 0.02f, 0.01f};
    mesh.Paint(colours.blouse).Tube({top, cuff}, {0.042f, 0.036f}, 8);
    mesh.Paint(colours.cloth).Tube({cuff, cuff + Vec3{0, -0.035f, 0}}, {0.037f}, 8);
  }

  // The collar: a square flap down the back and a V over the front, piped near its edge, with a red bow.
  mesh.Paint(colours.cloth);
  mesh.Box({0, shoulder - 0.07f, -kBlouseDepth - 0.004f}, {0.24f, 0.15f, 0.008f});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 neck{side * 0.075f, shoulder + 0.012f, kBlouseDepth * 0.7f};
    const Vec3 point{side * 0.15f, shoulder - 0.02f, kBlouseDepth + 0.003f};
    const Vec3 tip{0, shoulder - 0.14f, kBlouseDepth + 0.006f};
    const Vec3 inner{0, shoulder - 0.06f, kBlouseDepth + 0.004f};
    // Both halves face out of the front, whichever side they lie on.
    if (side > 0) {
      mesh.Quad(neck, point, tip, inner);
    } else {
      mesh.Quad(inner, tip, point, neck);
    }
    // Its piping follows the outer edge of the V, a little inside it.
    const Vec3 lift{0, 0, 0.003f};
    mesh.Paint(colours.line)
        .Tube({Lerp(point, neck, 0.15f) + lift, Lerp(tip, inner, 0.2f) + lift}, {kPipingRadius}, 4);
    mesh.Paint(colours.cloth);
  }
  mesh.Paint(colours.line).Box({0, shoulder - 0.13f, -kBlouseDepth - 0.009f}, {0.2f, 0.01f, 0.003f});
  mesh.Paint(kBowRed);
  for (const float side : {-1.f, 1.f}) {
    mesh.Ellipsoid({side * 0.035f, shoulder - 0.13f, kBlouseDepth + 0.016f}, {0.035f, 0.022f, 0.01f}, 8, 4);
  }
  mesh.Box({0, shoulder - 0.13f, kBlouseDepth + 0.02f}, {0.022f, 0.022f, 0.014f});

  // The skirt hangs from two clips, pleated all round, with a line of piping above its hem.
  const float waist = hem - 0.02f;
  const float skirtHem = waist - kSkirtLength;
  mesh.Paint(palette::kSteel);
  for (const float side : {-1.f, 1.f})
    mesh.Rod({side * 0.12f, shoulder, 0}, {side * 0.12f, waist + 0.01f, -kBlouseDepth - 0.02f}, 0.003f, 4);
  {
    const auto flat = mesh.At(Vec3{0}, kNoRotation, Vec3{1, 1, 0.45f});
    mesh.Paint(colours.cloth)
        .Lathe({0, skirtHem, 0}, {{0.25f, 0}, {0.25f, 0.05f}, {0.14f, kSkirtLength}}, 20, Shading::kFlat);
    mesh.Paint(colours.line).Lathe({0, skirtHem + 0.06f, 0}, {{0.2405f, 0}, {0.238f, 0.012f}}, 20);
  }
}

// The uniform that hangs in the locker, apart from the one she wears.
Object& AddShownUniform(Object& locker, std::string name, const UniformColours& colours) {
  Object& shown = locker.AddChild(std::move(name), {kRail.x, 0, kRail.z});
  shown.Add<MeshRenderer>(
      MeshBuilder::Lazy([colours](MeshBuilder& mesh) { DrawHungUniform(mesh, colours); }));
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
