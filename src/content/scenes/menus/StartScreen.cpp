// The first screen. On the desktop: the size of the picture, then a warning to acknowledge. On a phone the
// warning comes at once, and a tap goes on to the main menu.
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/Menus.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "game/customisation/DebugInfo.h"
#include "game/frame/SettingsBeforeMenu.h"

namespace content {
namespace {

using namespace ui;
using Start = Ref<game::SettingsBeforeMenu>;

constexpr Vec2 kCardSize{640, 370};
constexpr Vec2 kWarningSize{820, 420};

void AddDisplayPage(Object& canvas, game::SettingsBeforeMenu& start) {
  const Start settings{start};
  Object& card = AddPanel(canvas, "DisplayCard", At(anchor::kCentre, {0, -40}, kCardSize));
  AddLabel(card, MenuText("Display"), At(anchor::kTop, {0, -24}, {kCardSize.x - 120, 50}), kHeading);
  Object& lines = AddColumn(card, Inset(40, 96, 40, 36), 18, anchor::kTop);
  start.resolutionDropdown = AddDropdown(lines, MenuText("Resolution"), {},
                                         [settings](int index) { settings->SetResolution(index); });
  AddToggle(lines, MenuText("Full screen"), card.GetScene().Use<Screen>().IsFullScreen(),
            [settings](bool on) { settings->SetFullscreen(on); });
  // The size the picture has now, beside the choice of another.
  Label& now = AddLabel(lines, "", Sized(0, 24), kNote);
  now.Owner().Add<game::DebugInfo>()._text = now;
  AddButton(
      lines, MenuText("Continue"), [settings] { settings->ShowTextVoid(); }, kLine, Look::kPrimary,
      Icon("right"));
  start._disableOnTextWarning = {card};
}

void AddWarningPage(Object& canvas, game::SettingsBeforeMenu& start) {
  const Start settings{start};
  Object& page = AddGroup(canvas, "WarningPage");
  Object& card = AddPanel(page, "WarningCard", At(anchor::kCentre, {0, -40}, kWarningSize));
  AddImage(card, Icon("info"), At(anchor::kTop, {0, -26}, {60, 60}), kRose);
  AddLabel(card, MenuText("Content warning"), At(anchor::kTop, {0, -96}, {kWarningSize.x - 80, 50}),
           kHeading);
  AddLabel(card, MenuText("WarningText"), Inset(56, 156, 56, 124), Aligned(Resized(kBody, 25), anchor::kTop));
  AddButton(
      card, MenuText("I understand"), [settings] { settings->SceneLoad(); },
      At(anchor::kBottom, {0, 62}, {360, kControlHeight}), Look::kPrimary, Icon("check"));

  const Place hintPlace = At(anchor::kBottom, {0, 18}, {kWarningSize.x - 80, 34});
  // A phone's own words are written in when the screen starts.
  start._pressEtext =
      canvas.GetScene().Use<Application>().IsMobile()
          ? AddLabel(card, "", hintPlace, kNote)
          : AddDeviceLabel(card, MenuText("Press E to continue"), MenuText("Press X to continue"), hintPlace);
  page.SetActive(false);
  start._textWarning = page;
}

}  // namespace

SceneBuild BuildStartScreen(Scene& scene) {
  Object& canvas = AddMenuCanvas(scene);
  AddBackdrop(canvas);
  AddLogo(canvas, At(anchor::kTop, {0, -36}, {700, 130}));
  auto& start = canvas.Add<game::SettingsBeforeMenu>();
  AddDisplayPage(canvas, start);
  AddWarningPage(canvas, start);
  co_return;
}

}  // namespace content
