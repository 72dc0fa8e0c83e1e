// Pressing what is on the screen, and the game's named actions, with whatever the player holds.
#include <algorithm>
#include <array>
#include <set>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspection.h"
#include "game/Buttons.h"
#include "game/Controls.h"
#include "playtest/Driver.h"

namespace playtest {

using namespace engine;

namespace {

// Long enough for an ad that has been asked for to load and come up.
constexpr double kAdSeconds = 5;
// Enough presses to cross any panel of the game, with some going astray.
constexpr int kMostFocusSteps = 60;
// The fingers that hold on-screen controls keep out of the way of the one that taps.
constexpr int kTappingFinger = 0;
constexpr int kFirstHoldingFinger = 10;
// The name of the control that closes a full-screen ad.
constexpr const char* kCloseAdControl = "CloseAd";

// The actions that the game reads. Escape and Tab stand for keys; the rest are buttons of the input map.
constexpr std::array<std::string_view, 10> kActions = {
    game::button::kInteract, game::button::kKill, game::button::kY,  game::button::kA, game::button::kRun,
    game::button::kCrouch,   game::button::kRB,   game::button::kLB, "Escape",         "Tab"};

struct StandIn {
  std::string_view action;
  Key key;
  PadButton pad;
};

// Those that the input map leaves without a key or a button: the arrows are the shoulders on a keyboard,
// as the prompts show them.
constexpr StandIn kStandIns[] = {
    {"Escape", Key::kEscape, PadButton::kStart},
    {"Tab", Key::kTab, PadButton::kBack},
    {game::button::kRB, Key::kRight, PadButton::kRightShoulder},
    {game::button::kLB, Key::kLeft, PadButton::kLeftShoulder},
};

const ButtonBinding* BindingOf(const InputMap& map, std::string_view action) {
  const auto found = std::ranges::find(map.buttons, action, &ButtonBinding::name);
  return found == map.buttons.end() ? nullptr : &*found;
}

Key KeyFor(std::string_view action) {
  const auto standIn = std::ranges::find(kStandIns, action, &StandIn::action);
  if (standIn != std::end(kStandIns)) return standIn->key;
  return *BindingOf(game::Controls(), action)->key;
}

PadButton PadFor(std::string_view action) {
  const auto standIn = std::ranges::find(kStandIns, action, &StandIn::action);
  if (standIn != std::end(kStandIns)) return standIn->pad;
  return *BindingOf(game::Controls(), action)->pad;
}

int FingerFor(std::string_view action) {
  return kFirstHoldingFinger + static_cast<int>(std::ranges::find(kActions, action) - kActions.begin());
}

bool IsOnScreen(Vec2 point, Vec2 screen) {
  return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

// The control with that label, or else with that name. Of several, one that can be pressed comes first.
const ControlReport* FindControl(const UiReport& ui, const std::string& label) {
  const auto best = [&](auto matches) -> const ControlReport* {
    const ControlReport* found = nullptr;
    for (const ControlReport& control : ui.controls) {
      if (!matches(control)) continue;
      if (!control.covered && control.enabled) return &control;
      if (!found) found = &control;
    }
    return found;
  };
  const ControlReport* labelled = best([&](const ControlReport& control) { return control.label == label; });
  return labelled ? labelled : best([&](const ControlReport& control) { return control.name == label; });
}

// The control, which must be there to be pressed.
ControlReport Pressable(Driver& driver, const std::string& label) {
  const UiReport ui = InspectUi(driver.GetScene());
  const ControlReport* control = FindControl(ui, label);
  if (!control) throw Error("no visible control is labelled or named " + label);
  if (!control->enabled) throw Error(label + " is disabled");
  if (!IsOnScreen(control->point, driver.GetEngine().Use<Screen>().Size())) {
    throw Error(label + " is off the screen");
  }
  if (control->covered) throw Error(label + " is covered by something else");
  return *control;
}

// Tells a control apart from others of the same name.
std::string PlaceOf(const ControlReport& control) {
  return control.name + "@" + std::to_string(control.point.x) + "," + std::to_string(control.point.y);
}

struct Step {
  Vec2 direction;
  const char* pad;
};

constexpr Step kSteps[] = {{{0, 1}, "dpup"}, {{0, -1}, "dpdown"}, {{-1, 0}, "dpleft"}, {{1, 0}, "dpright"}};

// Takes the step that heads most nearly toward the control and has not yet been taken from here. Steps
// that wrap round, or that lead past it, are found in the end.
void SteerFocusTo(Driver& driver, const std::string& label) {
  std::set<std::string> taken;
  // The interface gives the focus its first place in a frame.
  if (std::ranges::none_of(InspectUi(driver.GetScene()).controls, &ControlReport::focused)) driver.Frame();
  for (int presses = 0; presses < kMostFocusSteps; ++presses) {
    const UiReport ui = InspectUi(driver.GetScene());
    const ControlReport* target = FindControl(ui, label);
    const auto focused = std::ranges::find(ui.controls, true, &ControlReport::focused);
    if (!target) throw Error(label + " went away while the focus was steered to it");
    if (focused == ui.controls.end())
      throw Error("nothing has the focus, so " + label + " cannot be reached");
    if (PlaceOf(*focused) == PlaceOf(*target)) return;

    const Vec2 toTarget = target->point - focused->point;
    std::vector<Step> steps(std::begin(kSteps), std::end(kSteps));
    std::ranges::stable_sort(steps, std::greater{},
                             [&](const Step& step) { return glm::dot(step.direction, toTarget); });
    const auto untaken = std::ranges::find_if(
        steps, [&](const Step& step) { return taken.insert(PlaceOf(*focused) + step.pad).second; });
    if (untaken == steps.end()) break;
    driver.TapPad(untaken->pad);
  }
  throw Error("the focus cannot be steered to " + label);
}

}  // namespace

void Driver::Click(const std::string& label) {
  const ControlReport control = Pressable(*this, label);
  switch (_options.hands) {
    case Hands::kKeyboardAndMouse: {
      if (Use<Application>().IsCursorLocked())
        throw Error("the cursor is locked, so " + label + " cannot be clicked");
      auto& input = Use<Input>();
      MoveMouse(control.point - input.MousePosition());
      input.OnMouseButton(MouseButton::kLeft, true);
      WaitOutTap();
      input.OnMouseButton(MouseButton::kLeft, false);
      Frame();
      return;
    }
    case Hands::kController:
      if (!control.navigable) throw Error(label + " cannot be reached with a controller");
      SteerFocusTo(*this, label);
      TapPad("a");
      return;
    case Hands::kTouch:
      Touch(kTappingFinger, control.point, true);
      WaitOutTap();
      Touch(kTappingFinger, control.point, false);
      Frame();
      return;
  }
}

void Driver::CloseAd() {
  const auto shown = [this] { return FindControl(InspectUi(GetScene()), kCloseAdControl) != nullptr; };
  if (!WaitUntil(shown, kAdSeconds)) throw Error("no full-screen ad came up");
  Click(kCloseAdControl);
}

void Driver::Action(const std::string& action, bool held) {
  if (std::ranges::count(kActions, action) == 0) throw Error("no action is named " + action);
  switch (_options.hands) {
    case Hands::kKeyboardAndMouse:
      return Use<Input>().OnKey(KeyFor(action), held);
    case Hands::kController:
      return Use<Input>().OnPadButton(PadFor(action), held);
    case Hands::kTouch:
      return PressOnScreen(action, held);
  }
}

// A finger holds the on-screen control of the action's name, and lets go where it came down.
void Driver::PressOnScreen(const std::string& action, bool held) {
  const auto finger = _fingers.find(action);
  if (!held) {
    if (finger == _fingers.end()) return;
    Touch(FingerFor(action), finger->second, false);
    _fingers.erase(finger);
    return;
  }
  if (finger != _fingers.end()) return;
  const ControlReport* control = nullptr;
  const UiReport ui = InspectUi(GetScene());
  for (const ControlReport& candidate : ui.controls) {
    if (candidate.name == action) control = &candidate;
  }
  if (!control) throw Error("no on-screen control stands for " + action);
  if (control->covered) throw Error("the on-screen control for " + action + " is covered");
  Touch(FingerFor(action), control->point, true);
  _fingers.emplace(action, control->point);
}

}  // namespace playtest
