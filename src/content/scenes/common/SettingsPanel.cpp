#include "content/scenes/common/SettingsPanel.h"

#include "content/widgets/MakesWay.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "game/customisation/ChangeResolutionStart.h"
#include "game/customisation/CheckPostProcessAndroid.h"
#include "game/customisation/FpsShow.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/customisation/Options.h"
#include "game/customisation/ShowSliderValue.h"
#include "game/frame/PauseMenu.h"
#include "game/player/CineTouch.h"

namespace content {
namespace {

using namespace ui;

Phrase Text(std::string_view entry) { return Tr("Phone", entry); }

constexpr Vec2 kPanelSize{1060, 620};
constexpr float kColumnGap = 40;
// The least look speed that still turns the view.
constexpr float kLeastSensitivity = 0.01f;
// The music's loudness and the look speed move in steps that read as short numbers beside their sliders
// (0.35, not 0.347826).
constexpr float kVolumeStep = 0.05f;
constexpr float kSensitivityStep = 0.01f;
// Canvas units at the right end of a slider's line for its value.
constexpr float kReadoutWidth = 64;
constexpr std::string_view kQualityNames[] = {"Low", "Medium", "High"};
static_assert(std::size(kQualityNames) == engine::Quality::kLevelCount);

Object& AddSection(Object& columns, std::string_view title) {
  Object& column = AddColumn(columns, Sized(0, 0), 10, anchor::kTop);
  AddLabel(column, Text(title), Sized(0, 40), Left(Resized(kHeading, 28)));
  return column;
}

// A toggle that changes nothing until the options read it.
Toggle& AddSwitch(Object& column, std::string_view text) {
  return AddToggle(column, Text(text), false, [](bool) {});
}

// The frame rate, low in the corner below the joystick, while the player wants it.
Toggle& AddFrameRate(Object& canvas, Object& column) {
  TextStyle style = Left(Resized(kCaption, 18));
  style.wrap = false;
  Label& rate = AddLabel(canvas, "", At(anchor::kBottomLeft, {kMargin, 6}, {140, 26}), style);
  rate.Owner().SetName("FrameRate");
  rate.Owner().Add<game::FpsShow>();
  rate.SetEnabled(false);
  return AddToggle(column, Text("ShowFps"), false,
                   [label = Ref<Label>(rate)](bool on) { label->SetEnabled(on); });
}

// The slider's value, written at the right end of its line, where the slider makes room for it.
void AddReadout(Slider& slider) {
  Object& area = slider.Owner();
  area.Require<Rect>().place = Inset(12, 4, 22 + kReadoutWidth, 4);
  TextStyle style = Aligned(Resized(kStrong, 22), anchor::kRight);
  style.wrap = false;
  Label& value = AddLabel(*area.Parent(), "", At(anchor::kRight, {-12, 0}, {kReadoutWidth, 34}), style);
  value.Owner().SetName(area.Name() + "Value");
  auto& show = value.Owner().Add<game::ShowSliderValue>();
  show.slider = slider;
  show.text = value;
}

// On a phone, a press draws the picture with fewer pixels, for a steadier frame rate on a slow one. It is
// offered while the picture is at the display's full size, so it cannot shrink twice.
void AddPictureScaler(Object& column) {
  const Screen& screen = column.GetScene().Use<Screen>();
  const bool fullSize = screen.Supported().empty() || screen.Width() >= screen.Supported().back().width;
  Button& button = AddButton(column, Text("FasterPicture"), {});
  auto& scaler = button.Owner().Add<game::ChangeResolutionStart>();
  button.interactable = fullSize;
  button.onClick = [scaler = Ref<game::ChangeResolutionStart>(scaler), pressed = Ref<Button>(button)] {
    scaler->SetR();
    pressed->interactable = false;
  };
}

// For whoever tests the locker, where the game is run for testing: every outfit granted or withdrawn at once.
void AddOutfitsSwitch(Object& column, const SettingsOwners& owners) {
  if (!owners.outfits || !column.GetScene().Use<Application>().IsAuthoring()) return;
  AddToggle(
      column, Text("EveryOutfit"), false,
      [outfits = Ref<game::ObjectiveClothes>(*owners.outfits)](bool on) { outfits->SetAchievements(on); });
}

void AddGraphics(Object& canvas, Object& columns, const SettingsOwners& owners) {
  game::Options& options = *owners.options;
  Object& column = AddSection(columns, "Graphics");
  std::vector<Phrase> levels;
  for (std::string_view level : kQualityNames) levels.push_back(Text(level));
  options._dropdown =
      AddDropdown(column, Text("Quality"), std::move(levels),
                  [owner = Ref<game::Options>(options)](int level) { owner->Quality(level); });
  options._shadowsT = AddSwitch(column, "Shadows");
  options._skirtT = AddSwitch(column, "SkirtPhysics");
  options._hairsPhysics = AddSwitch(column, "HairPhysics");
  options._hairsPhysics->SetOnSilently(true);
  owners.finish->_postProcessToggle = AddToggle(
      column, Text("PostProcessing"), false,
      [finish = Ref<game::CheckPostProcessAndroid>(*owners.finish)](bool on) { finish->Choose(on); });
  AddFrameRate(canvas, column);
  if (canvas.GetScene().Use<Application>().IsMobile()) AddPictureScaler(column);
}

void AddSoundAndCamera(Object& columns, const SettingsOwners& owners) {
  game::Options& options = *owners.options;
  Object& column = AddSection(columns, "SoundAndCamera");
  options._volumeSlider = AddSlider(column, Text("Music"), 0, 1, 0, [](float) {});
  // Apart from the music's own object.
  options._volumeSlider->Owner().SetName("MusicVolume");
  options._volumeSlider->step = kVolumeStep;
  AddReadout(*options._volumeSlider);
  owners.look->_sliderSens =
      AddSlider(column, Text("Sensitivity"), kLeastSensitivity, game::CineTouch::kMaxSensitivity,
                game::CineTouch::kDefaultSensitivity,
                [look = Ref<game::CineTouch>(*owners.look)](float value) { look->ChangeSens(value); });
  owners.look->_sliderSens->step = kSensitivityStep;
  AddReadout(*owners.look->_sliderSens);
  options._xAxisT = AddSwitch(column, "InvertX");
  options._yAxisT = AddSwitch(column, "InvertY");
  AddOutfitsSwitch(column, owners);
  // At the foot of the column, where a step down from its last control leads.
  AddGroup(column, "Gap", Sized(0, 0));
  AddBackButton(
      column, [pause = Ref<game::PauseMenu>(*owners.pause)] { pause->Back(); }, Sized(280, kControlHeight));
}

}  // namespace

Object& AddSettingsPanel(Object& canvas, const SettingsOwners& owners) {
  const Dialog panel = AddDialog(canvas, Text("Settings"), kPanelSize);
  panel.root.SetName("SettingsMenu");
  AddImage(panel.card, Icon("gear"), At(anchor::kTopRight, {-30, -22}, {44, 44}), kPink);
  // Nothing of the school behind it is of use while it is up, the police's countdown included.
  MakeWayFor(panel.root, panel.card, canvas);
  Object& columns = AddRow(panel.body, Sized(0, 0), kColumnGap, anchor::kTop);
  AddGraphics(canvas, columns, owners);
  AddSoundAndCamera(columns, owners);
  panel.root.SetActive(false);
  return panel.root;
}

}  // namespace content
