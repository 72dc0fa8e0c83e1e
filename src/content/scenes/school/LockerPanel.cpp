#include "content/scenes/school/LockerPanel.h"

#include <string_view>
#include <vector>

#include "content/widgets/Hud.h"
#include "content/widgets/Prompts.h"
#include "content/widgets/TouchControls.h"
#include "engine/platform/Application.h"

namespace content {
namespace {

constexpr std::string_view kTable = "Locker";
// The panel that holds the choice, and on a phone the arrows for a thumb at either end of it.
constexpr Vec2 kPanel{560, 168};
constexpr Vec2 kPhonePanel{600, 132};
constexpr float kArrowSide = 88;
constexpr float kArrowInset = 12;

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

}  // namespace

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

}  // namespace content
