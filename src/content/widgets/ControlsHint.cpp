/*
 * Shows a fading reminder of the controls in the lower left corner, in one version for the
 * keyboard and one for the pad. Both lists are built at once, and ByDevice switches between them
 * on each update by the device last used. AddControlsHint relies on the order in which it adds the
 * lists, as ByDevice knows them only by index.
 */
#include "content/widgets/Hud.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Transition.h"

namespace content::ui {
namespace {

constexpr float kShownSeconds = 25;
constexpr float kRowHeight = 30;

struct Reminder {
  const char* entry;
  std::vector<const char*> keys;
  std::vector<const char*> buttons;
  // The last of the places, in HintsFor's order, where the control does anything.
  HintsFor upTo = HintsFor::kHome;
};

// The weapon keys and the pad's cross go in the same order, each key where the direction that picks the
// same slot stands: 1 up, 2 right, 3 down, 4 left.
std::vector<Reminder> Reminders() {
  return {{"Move", {"w", "a", "s", "d"}, {"stick-left"}},
          {"Run", {"shift"}, {"rt"}},
          {"Interact", {"e"}, {"x"}, HintsFor::kTown},
          {"Weapons", {"1", "2", "3", "4"}, {"up", "right", "down", "left"}, HintsFor::kSchool},
          {"Laugh", {"ctrl"}, {"rb"}, HintsFor::kSchool},
          {"Pause", {"esc"}, {"start"}}};
}

class ByDevice final : public Component {
 public:
  void Update() override {
    const bool controller = Use<Input>().LastDevice() == Device::kController;
    // Child 0 is for the keyboard and child 1 for the pad, so the owner needs both children, in
    // this order, before the first update.
    Owner().Child(0).SetActive(!controller);
    Owner().Child(1).SetActive(controller);
  }
};

void AddList(Object& root, HintsFor place, bool controller) {
  Object& list = AddColumn(root, Fill(), 3, anchor::kBottomLeft);
  list.SetActive(!controller);
  for (const Reminder& reminder : Reminders()) {
    // Places compare in their declared order; a row whose last place lies behind is left out
    // altogether.
    if (place > reminder.upTo) continue;
    Object& row = AddRow(list, Sized(0, kRowHeight), 2, anchor::kLeft);
    for (const std::string_view name : controller ? reminder.buttons : reminder.keys) {
      // Keys with longer names, such as shift, are 52.5 wide; single letters and pad buttons are
      // square at 30.
      const float width = !controller && name.size() > 1 ? kRowHeight * 1.75f : kRowHeight;
      AddImage(row, controller ? PadPicture(name) : KeyPicture(name), Sized(width, 0));
    }
    AddGroup(row, "Gap", Sized(5, 0));
    AddLabel(row, Tr("Interface", reminder.entry), Sized(0, 0), Left(Resized(kCaption, 18)));
  }
}

}  // namespace

void ShowByDevice(Object& twoChildren) { twoChildren.Add<ByDevice>(); }

Object& AddControlsHint(Object& parent, HintsFor place) {
  Object& root = AddGroup(parent, "ControlsHint", At(anchor::kBottomLeft, {kMargin, kMargin}, {280, 200}));
  root.SetActive(!parent.GetScene().Use<Application>().IsMobile());
  AddList(root, place, false);
  AddList(root, place, true);
  ShowByDevice(root);
  auto& transition = root.Add<Transition>();
  transition.holdSeconds = kShownSeconds;
  transition.outSeconds = 1.5f;
  return root;
}

}  // namespace content::ui
