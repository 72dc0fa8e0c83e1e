// The support screen: thanks, a way to help the game along, and the main menu a few seconds later.
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/Menus.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "game/customisation/KoFiScreen.h"

namespace content {
namespace {

using namespace ui;

constexpr Vec2 kCardSize{760, 420};
// The bar empties over the time that the screen stays.
constexpr float kShownSeconds = 5;

// Runs the bar down as the screen's time runs out.
class Countdown final : public Component {
 public:
  void Update() override {
    _left = std::max(0.0f, _left - DeltaTime());
    bar->SetValue(_left / kShownSeconds);
  }

  Ref<Slider> bar;

 private:
  float _left = kShownSeconds;
};

}  // namespace

SceneBuild BuildSupportScreen(Scene& scene) {
  Object& canvas = AddMenuCanvas(scene);
  AddBackdrop(canvas);
  canvas.Add<game::KoFiScreen>();

  // Without a link to offer, the card keeps its words together in the middle.
  Object& card = AddPanel(canvas, "Support", At(anchor::kCentre, {0, 20}, kCardSize));
  Object& lines = AddColumn(card, Fill(32), 18);
  AddImage(lines, Icon("heart"), Sized(70, 70), kRose);
  AddLabel(lines, MenuText("Thank you for playing"), Sized(0, 50), kHeading);
  AddLabel(lines, MenuText("SupportText"), Sized(0, 110), Resized(kBody, 25));
  AddLinkButton(lines, "SUPPORT_LINK", MenuText("Support the game"), Icon("heart"),
                Sized(380, kControlHeight));
  auto& countdown = canvas.Add<Countdown>();
  countdown.bar = AddMeter(lines, Sized(420, 14));

  AddBackButton(
      canvas, [&loader = scene.Use<SceneLoader>()] { loader.Load("MainMenu"); },
      At(anchor::kBottomLeft, {kMargin, kMargin}, {220, kControlHeight}));
  co_return;
}

}  // namespace content
