/*
 * Supplies the pieces that several menu screens share: their texts, the canvas with cursor and
 * music, the logo, the loading panel, link buttons and labels that follow the input device. The
 * functions build objects under a given parent and return the part a caller may want to adjust.
 * The loading panel also ties itself to its LoadingScreen.
 */
#include "content/scenes/menus/MenuParts.h"

#include "content/sounds/Soundscape.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Stack.h"
#include "game/customisation/SetCursorPC.h"
#include "game/frame/LoadingScreen.h"

namespace content {

using namespace ui;

namespace {

// The tips' entries run from Tip0 to Tip5, so a new tip needs both its text and a higher count
// here.
constexpr int kTipCount = 6;
// Canvas units across the loading screen's tip.
constexpr float kTipWidth = 720;

class DeviceLabel final : public Component {
 public:
  // Looks at the last device on every update, so the text follows a player who changes over in the
  // middle of a screen. It needs a Label on the same object.
  void Update() override {
    const bool controller = Use<Input>().LastDevice() == Device::kController;
    Require<Label>().SetText(controller ? forController : forKeyboard);
  }

  Phrase forKeyboard;
  Phrase forController;
};

}  // namespace

Phrase MenuText(std::string_view entry) { return Tr("MainMenuTable", entry); }

Object& AddMenuCanvas(Scene& scene) {
  Object& canvas = AddCanvas(scene);
  canvas.Add<game::SetCursorPC>().isMouseVisible = true;
  AddMusic(scene, Track::kMenu);
  return canvas;
}

Label& AddDeviceLabel(Object& parent, Phrase keyboard, Phrase controller, const Place& place,
                      const TextStyle& style) {
  // The label takes its first text before the phrase is moved into the component below; the other
  // way round it could start out empty.
  Label& label = AddLabel(parent, keyboard, place, style);
  auto& device = label.Owner().Add<DeviceLabel>();
  device.forKeyboard = std::move(keyboard);
  device.forController = std::move(controller);
  return label;
}

Object& AddLogo(Object& parent, const Place& place, float letterSize) {
  Object& logo = AddGroup(parent, "Logo", place);
  AddImage(logo, Icon("blossom"),
           At(anchor::kTopRight, {-letterSize * 0.2f, letterSize * 0.05f}, Vec2{letterSize * 0.75f}));
  AddLabel(logo, "Vantrel", Fill(), Resized(kTitle, letterSize));
  return logo;
}

Object& AddLoadingPanel(Object& canvas, game::LoadingScreen& loading) {
  Object& screen = AddPanel(canvas, "LoadingPanel", Fill(-1), {Rgb(0xBFE2FB), Rgb(0xFFD3E4)});
  AddImage(screen, Icon("blossom"), At(anchor::kCentre, {0, 96}, {120, 120}), Faded(kWhite, 0.9f));
  AddLabel(screen, MenuText("Loading"), At(anchor::kCentre, {0, 0}, {900, 60}), Resized(kCaption, 40));
  loading._loadingBarFill = AddMeter(screen, At(anchor::kCentre, {0, -62}, {520, 26}));
  // A different tip each time something loads, kept to a column that a tip of two lines splits evenly.
  const int tip = canvas.GetScene().Use<SceneLoader>().LoadCount() % kTipCount;
  AddLabel(screen, MenuText("Tip" + std::to_string(tip)), At(anchor::kBottom, {0, 60}, {kTipWidth, 70}),
           kCaption);
  screen.SetActive(false);
  loading._loadingScreen = screen;
  return screen;
}

Button& AddLinkButton(Object& parent, std::string_view setting, Phrase text, Sprite icon,
                      const Place& place) {
  // The setting is read once, here, and the action keeps its own copy of the link.
  const std::string link = Application::Setting(setting);
  Button& button = AddButton(
      parent, std::move(text),
      [&application = parent.GetScene().Use<Application>(), link] { application.OpenUrl(link); }, place,
      Look::kPlain, std::move(icon));
  button.Owner().SetActive(!link.empty());
  return button;
}

}  // namespace content
