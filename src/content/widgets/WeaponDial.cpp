/*
 * Shows which weapon is in hand in two forms: a dial of four petals round a pointer, and a row of
 * touch pads for a finger. Both return the same WeaponSlots, so the rules can drive either alike:
 * the root, the indicator and three pictures. Selection 0 is the empty hand, whose picture is
 * fixed and not handed back; selection n has its picture at slots[n - 1], disabled until a weapon
 * is there.
 */
#include "content/widgets/WeaponDial.h"

#include "content/widgets/Hud.h"
#include "content/widgets/TouchControls.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/ui/PointerArea.h"

namespace content::ui {
namespace {

// Canvas units. The dial's petals stand this far out from its middle.
constexpr float kPetalReach = 70;
// Half a petal beyond kPetalReach makes 70 + 30 = 100, within the 105 that half of
// kWeaponDialPlace allows.
constexpr float kPetalSize = 60;
constexpr float kIndicatorSize = 58;
constexpr float kBadgeSize = 24;
// Indexed by selection, as are the two tables of badges below, so all three must keep one order:
// clockwise from the top. Selection 2 stands at (0, -70).
constexpr Vec2 kPetalDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr std::string_view kSelectionKeys[] = {"1", "2", "3", "4"};
// The pad's cross picks the same slots, each by the direction in which its petal stands.
constexpr std::string_view kSelectionCross[] = {"up", "right", "down", "left"};
// Resting, the indicator sinks back until a selection brings it up for a while.
constexpr float kRestingOpacity = 0.45f;
constexpr float kRestingScale = 0.86f;
constexpr float kPopSeconds = 0.25f;

constexpr Shape kPetal{
    .fill = Faded(kNight, 0.55f), .radius = kRound, .outline = Faded(kBlush, 0.6f), .outlineWidth = 2};
constexpr Shape kPointer{kPink, kRose, kRound, kWhite, 2.5f, 6};

ControllerPtr IndicatorController() {
  AnimationClip rest{"Rest", kPopSeconds};
  rest.Scale("", {{0, Vec3{1}}, {kPopSeconds, Vec3{kRestingScale}}});
  rest.Drive("", SetOpacity, {{0, 1}, {kPopSeconds, kRestingOpacity}});
  AnimationClip shown{"Shown", kPopSeconds};
  // Starts at the size and opacity where Rest ends, so that the change does not jump. It
  // overshoots to 1.12 at 0.15 s and settles at 1.
  shown.Scale("", {{0, Vec3{kRestingScale}}, {0.15f, Vec3{1.12f}}, {kPopSeconds, Vec3{1}}});
  shown.Drive("", SetOpacity, {{0, kRestingOpacity}, {0.1f, 1}});
  // Static, so every indicator shares the controller made on the first call.
  static const ControllerPtr controller = PlayByFlag("Show", rest.Share(), shown.Share(), 0);
  return controller;
}

// Her empty hand wears its own picture; a slot's shows only once a weapon is in it.
Image& AddPetal(Object& dial, std::size_t selection) {
  const Vec2 offset = kPetalDirections[selection] * kPetalReach;
  Object& petal = AddShape(dial, At(anchor::kCentre, offset, Vec2{kPetalSize}), kPetal).Owner();
  petal.SetName("Dial" + std::string{kWeaponSelections[selection]});
  Image& picture = AddImage(petal, selection == 0 ? Icon("hand") : Sprite{}, Fill(9));
  if (selection > 0) picture.SetEnabled(false);
  // The key at the keyboard, the cross's direction on a controller.
  Object& badge = AddGroup(petal, "Badge", At(anchor::kBottomRight, {6, -6}, Vec2{kBadgeSize}));
  // The order matters: ShowByDevice takes child 0 for the keyboard and child 1 for the controller.
  AddImage(badge, KeyPicture(kSelectionKeys[selection]), Fill());
  AddImage(badge, PadPicture(kSelectionCross[selection]), Fill());
  ShowByDevice(badge);
  return picture;
}

}  // namespace

WeaponSlots AddWeaponDial(Object& parent) {
  Object& root = AddGroup(parent, "WeaponDial", kWeaponDialPlace);
  AddShape(root, Fill(22), {.fill = Faded(kNight, 0.25f), .radius = kRound});
  std::array<Image*, 3> slots{};
  AddPetal(root, 0);
  // `slots` has room for selections 1 to 3 only; a fifth entry in kWeaponSelections would run past
  // it and past the tables above.
  for (std::size_t slot = 1; slot < kWeaponSelections.size(); ++slot) slots[slot - 1] = &AddPetal(root, slot);
  Image& indicator = AddShape(root, Sized(kIndicatorSize, kIndicatorSize), kPointer);
  indicator.sprite = Icon("up");
  indicator.Owner().SetName("Indicator");
  indicator.Owner().Add<Animator>(IndicatorController());
  // On a phone the dial is still built and returned, only inactive, so the references in the
  // result hold there too.
  root.SetActive(!parent.GetScene().Use<Application>().IsMobile());
  return {root, indicator, slots};
}

WeaponSlots AddTouchSlots(Object& parent, std::function<void(std::string_view, bool)> onSlot) {
  // The row is exactly full: 48 for the indicator, four pads of 72 and four gaps of 6 make the 360
  // of kTouchSlotsPlace.
  Object& root = AddRow(parent, kTouchSlotsPlace, 6);
  root.SetName("WeaponSlots");
  Image& indicator = AddShape(root, Sized(48, 48), kPointer);
  indicator.sprite = Icon("up");
  std::array<Image*, 3> slots{};
  for (std::size_t selection = 0; selection < kWeaponSelections.size(); ++selection) {
    const std::string_view name = kWeaponSelections[selection];
    Object& pad = AddTouchPad(root, "Slot" + std::string{name}, selection == 0 ? Icon("hand") : Sprite{},
                              Sized(72, 72));
    auto& finger = pad.Add<PointerArea>();
    // `onSlot` hears true on the press and false on the release. It must not be empty, as calling
    // an empty std::function throws.
    finger.onDown = [onSlot, name](const PointerEvent&) { onSlot(name, true); };
    finger.onUp = [onSlot, name](const PointerEvent&) { onSlot(name, false); };
    if (selection == 0) continue;
    // Searched from child 0, the icon, because the pad's own round shape is an Image too and must
    // stay visible.
    Image& picture = *pad.Child(0).GetInChildren<Image>();
    picture.SetEnabled(false);
    slots[selection - 1] = &picture;
  }
  return {root, indicator, slots};
}

}  // namespace content::ui
