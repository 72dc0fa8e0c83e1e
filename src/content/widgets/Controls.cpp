// The builders of Widgets.h that make something to press.
#include "content/widgets/PadKeyboard.h"
#include "content/widgets/Widgets.h"

namespace content::ui {
namespace {

constexpr float kRadius = 18;
constexpr float kIconSize = 30;
// Where a line's control begins, as a share of the line's width.
constexpr float kControlStart = 0.47f;

constexpr Shape kPlainFace{kWhite, kBlush, kRadius, kPink, 2.5f, 5};
constexpr Shape kPrimaryFace{kPink, kRose, kRadius, kWhite, 2.5f, 6};
constexpr Shape kDangerFace{Rgb(0xF0607A), kCrimson, kRadius, kWhite, 2.5f, 6};
constexpr Shape kFieldFace{.fill = kWhite, .radius = 14, .outline = kLilac, .outlineWidth = 2.5f};
constexpr Shape kKnob{.fill = kWhite, .radius = kRound, .outline = kPink, .outlineWidth = 2, .shadow = 4};
constexpr Shape kEmptyTrack{.fill = Rgb(0xE2D3E8), .radius = kRound};

// The common base of the buttons here: the shape and the Button sit on one object, so callers
// reach the face through Owner() to add their content. A look that is neither plain nor primary
// gets the danger face.
Button& AddFace(Object& parent, std::string name, Action onClick, const Place& place, Look look) {
  const Shape& face =
      look == Look::kPlain ? kPlainFace : (look == Look::kPrimary ? kPrimaryFace : kDangerFace);
  Object& object = AddShape(parent, place, face).Owner();
  object.SetName(std::move(name));
  auto& button = object.Add<Button>();
  button.onClick = std::move(onClick);
  return button;
}

// The right-hand part of a line that has the text on its left.
Object& AddControlPart(Object& parent, const Phrase& text, const Place& place) {
  Object& line = AddGroup(parent, "Line", place);
  // A control without a text has no use for the split, so it takes the whole line and no label is
  // made.
  if (text.Key().empty()) return line;
  // The label ends where the control begins, so controls in lines of equal width stand in one
  // column.
  AddLabel(line, text, {.anchorMax = {kControlStart, 1}, .size = {-20, 0}}, Left(kBody));
  return AddGroup(line, "Control", {.anchorMin = {kControlStart, 0}});
}

Object& AddSwitchPicture(Object& parent, bool on) {
  const Shape track = on ? Shape{kPink, kRose, kRound} : kEmptyTrack;
  Object& picture = AddShape(parent, At(anchor::kRight, {-10, 0}, {68, 36}), track).Owner();
  AddShape(picture, At(on ? anchor::kRight : anchor::kLeft, {on ? -3 : 3, 0}, {30, 30}), kKnob);
  return picture;
}

// AddDropdown hands this and MakeListItem over as templates, which is why they take just a scene
// and leave their Rect unplaced.
Object& MakeList(Scene& scene) {
  Object& list = scene.Create("List");
  list.Add<Rect>();
  auto& image = list.Add<Image>();
  image.shape = {.fill = kWhite, .radius = kRadius, .outline = kLilac, .outlineWidth = 2.5f, .shadow = 14};
  image.blocksPointer = true;
  return list;
}

Object& MakeListItem(Scene& scene) {
  Object& item = scene.Create("Item");
  item.Add<Rect>();
  item.Add<Image>().shape.radius = 12;
  item.Add<Button>();
  AddShape(item, Fill(2), {.fill = Faded(kBlush, 0.6f), .radius = 12});
  AddLabel(item, "", Inset(12, 2, 12, 2), Left(Resized(kBody, 22)));
  return item;
}

}  // namespace

Button& AddButton(Object& parent, Phrase text, Action onClick, const Place& place, Look look, Sprite icon) {
  // The key names the object and has to be read here, before the text is moved into the label.
  Button& button = AddFace(parent, text.Key(), std::move(onClick), place, look);
  const bool plain = look == Look::kPlain;
  // With an icon the text starts at 52: the picture covers 16 to 46 and 6 are left as a gap.
  // Without one it starts at 12.
  AddLabel(button.Owner(), std::move(text), Inset(icon ? kIconSize + 22 : 12, 4, 12, 4),
           Tinted(kStrong, plain ? kInk : kWhite));
  if (icon) {
    AddImage(button.Owner(), std::move(icon), At(anchor::kLeft, {16, 0}, Vec2{kIconSize}),
             plain ? kRose : kWhite);
  }
  return button;
}

Button& AddIconButton(Object& parent, std::string name, Sprite icon, Action onClick, const Place& place,
                      Look look) {
  Button& button = AddFace(parent, std::move(name), std::move(onClick), place, look);
  AddImage(button.Owner(), std::move(icon), {Vec2{0.22f}, Vec2{0.78f}},
           look == Look::kPlain ? kRose : kWhite);
  return button;
}

Button& AddBackButton(Object& parent, Action onClick, const Place& place) {
  Button& button =
      AddButton(parent, Tr("Interface", "Back"), std::move(onClick), place, Look::kPlain, Icon("back"));
  // Escape and the pad's B press a button marked so.
  button.isBack = true;
  return button;
}

Button& AddTile(Object& parent, std::string name, Action onClick, const Place& place) {
  return AddFace(parent, std::move(name), std::move(onClick), place, Look::kPlain);
}

Toggle& AddToggle(Object& parent, Phrase text, bool on, std::function<void(bool)> onChange,
                  const Place& place) {
  Object& line = AddShape(parent, place, {.radius = kRadius}).Owner();
  line.SetName(text.Key());
  // The switch takes 68 plus its margin of 10 on the right; 88 leaves 10 more between it and the
  // text.
  AddLabel(line, std::move(text), Inset(10, 0, 88, 0), Left(kBody));
  auto& toggle = line.Add<Toggle>();
  toggle.onMark = AddSwitchPicture(line, true);
  toggle.offMark = AddSwitchPicture(line, false);
  // The first state goes in silently and before onChange is set, so that building the toggle is
  // never reported as a choice of the player.
  toggle.SetOnSilently(on);
  toggle.onChange = std::move(onChange);
  return toggle;
}

Slider& AddSlider(Object& parent, Phrase text, float minValue, float maxValue, float value,
                  std::function<void(float)> onChange, const Place& place) {
  Object& area =
      AddShape(AddControlPart(parent, text, place), Inset(12, 4, 22, 4), {.radius = kRadius}).Owner();
  area.SetName(text.Key().empty() ? "Slider" : text.Key());
  Object& track =
      AddShape(area, {anchor::kLeft, anchor::kRight, anchor::kCentre, {0, 0}, {0, 12}}, kEmptyTrack).Owner();
  auto& slider = area.Add<Slider>();
  slider.fill = AddShape(track, Fill(), {kPink, kRose, kRound}).Require<Rect>();
  slider.handle = AddShape(track, Sized(30, 30), kKnob).Require<Rect>();
  // The range goes in before the value, so that the value is placed within these limits and not
  // the default ones. onChange comes last and hears nothing of the setup.
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  slider.SetValueSilently(value);
  slider.onChange = std::move(onChange);
  return slider;
}

Dropdown& AddDropdown(Object& parent, Phrase text, std::vector<Phrase> options,
                      std::function<void(int)> onChange, const Place& place) {
  Object& box = AddShape(AddControlPart(parent, text, place), Inset(0, 3, 0, 3), kFieldFace).Owner();
  box.SetName(text.Key().empty() ? "Dropdown" : text.Key());
  auto& dropdown = box.Add<Dropdown>();
  dropdown.caption = AddLabel(box, "", Inset(16, 2, 44, 2), Left(Resized(kStrong, 22)));
  AddImage(box, Icon("down"), At(anchor::kRight, {-14, 0}, {24, 24}), kRose);
  dropdown.listTemplate = MakeList;
  dropdown.itemTemplate = MakeListItem;
  // The caption and both templates are in place by now, and onChange is not yet, so filling in the
  // options cannot call it.
  dropdown.SetOptions(std::move(options));
  dropdown.onChange = std::move(onChange);
  return dropdown;
}

Label& AddStepper(Object& parent, Phrase text, std::function<void(bool next)> onStep, const Place& place) {
  Object& line = AddShape(parent, place, {.fill = kBlush, .radius = kRadius}).Owner();
  const auto arrowPlace = [](float x) {
    // x serves as anchor and pivot alike, so the arrow lies wholly inside the line: 0 puts its
    // left edge on the line's left edge, 1 its right edge on the right.
    return Place{{x, 0}, {x, 1}, {x, 0.5f}, {0, 0}, {kControlHeight, 0}};
  };
  AddIconButton(
      line, text.Key() + "Previous", Icon("left"), [onStep] { onStep(false); }, arrowPlace(0));
  AddIconButton(
      line, text.Key() + "Next", Icon("right"), [onStep] { onStep(true); }, arrowPlace(1));
  // The stepper holds no value: the label is returned so that the caller can write the new choice
  // into it after a step. The text is moved only now, as both arrows take their names from its
  // key.
  return AddLabel(line, std::move(text), Inset(kControlHeight + 6, 2, kControlHeight + 6, 2), kStrong);
}

TextField& AddTextField(Object& parent, Phrase placeholder, std::function<void(const std::string&)> onChange,
                        const Place& place) {
  // Shared by the text and the placeholder, so typed words begin just where the hint stood.
  constexpr Place kTextPlace = Inset(16, 2, 44, 2);
  Object& box = AddShape(parent, place, kFieldFace).Owner();
  box.SetName(placeholder.Key());
  auto& field = box.Add<TextField>();
  field.label = AddLabel(box, "", kTextPlace, Left(Resized(kBody, 22)));
  field.placeholder = AddLabel(box, std::move(placeholder), kTextPlace, Left(Resized(kNote, 22))).Owner();
  AddImage(box, Icon("pencil"), At(anchor::kRight, {-14, 0}, {24, 24}), kLilac);
  field.onChange = std::move(onChange);
  // The reference stays good because the field holds the handler itself.
  field.onPadClick = [&field] { OpenPadKeyboard(field); };
  return field;
}

Slider& AddMeter(Object& parent, const Place& place, Color color) {
  const Shape track{.fill = Faded(kNight, 0.55f), .radius = kRound, .outline = kWhite, .outlineWidth = 1.5f};
  Object& object = AddShape(parent, place, track).Owner();
  object.SetName("Meter");
  auto& meter = object.Add<Slider>();
  meter.isMeter = true;
  // A meter only shows a value, so moving between controls passes it by.
  meter.navigable = false;
  meter.fill =
      AddShape(AddGroup(object, "Track", Fill(3)), Fill(), {.fill = color, .radius = kRound}).Require<Rect>();
  return meter;
}

}  // namespace content::ui
