#include "content/widgets/AdCards.h"

#include "content/widgets/Widgets.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Announcement.h"
#include "engine/ui/Ui.h"

namespace content {
namespace {

using namespace ui;

// The loading screen's tips, shown in turn: the ads only ever speak of the game itself.
constexpr int kTipCount = 6;
constexpr Vec2 kBannerSize{600, 78};
// A banner at the top keeps right of the middle, clear of a title on the left.
constexpr float kTopBannerShift = 130;
constexpr Vec2 kCardSize{820, 480};
constexpr float kBannerLetters = 24;
constexpr float kCardLetters = 72;

Phrase Tip(int number) { return Tr("MainMenuTable", "Tip" + std::to_string(number % kTipCount)); }

}  // namespace

void AdCards::ShowBanner(BannerPosition position) {
  _bannerWanted = true;
  _bannerPosition = position;
  if (Scene* scene = _engine.Use<SceneLoader>().Active()) BuildBanner(*scene);
}

void AdCards::HideBanner() {
  _bannerWanted = false;
  if (_banner) _banner->Destroy();
}

void AdCards::ShowCard(const std::string& /*unit*/, std::function<void(AdCompletion)> closed) {
  _closed = std::move(closed);
  _cardSince = _engine.Use<Time>().RealNow();
  Suspend();
  if (Scene* scene = _engine.Use<SceneLoader>().Active()) BuildCard(*scene);
}

// A scene that has just loaded has none of what was up: it is put up again on top of it.
void AdCards::Update() {
  Scene* scene = _engine.Use<SceneLoader>().Active();
  if (!scene) return;
  if (_bannerWanted && !_banner) BuildBanner(*scene);
  if (_closed) {
    if (!_card) BuildCard(*scene);
    // The game sets its clock going again each frame.
    _engine.Use<Time>().scale = 0;
  }
}

bool AdCards::MayCover() const {
  const Scene* scene = _engine.Use<SceneLoader>().Active();
  return !scene || !IsBeingRead(*scene);
}

void AdCards::BuildBanner(Scene& scene) {
  Object& canvas = AddCanvas(scene);
  const bool top = _bannerPosition == BannerPosition::kTopCenter;
  const Vec2 anchor = top ? anchor::kTop : anchor::kBottom;
  const Vec2 offset = top ? Vec2{kTopBannerShift, -10} : Vec2{0, 8};
  Object& banner = AddGroup(canvas, "Banner", At(anchor, offset, kBannerSize));
  // A banner never stands in the way of the buttons around it.
  AddShape(banner, Fill(),
           {.fill = kCream,
            .fillBottom = kBlush,
            .radius = 18,
            .outline = kPink,
            .outlineWidth = 3,
            .shadow = 10});
  AddImage(banner, Icon("blossom"), At(anchor::kLeft, {14, 0}, {56, 56}));
  AddLabel(banner, "Vantrel", At(anchor::kTopLeft, {80, -4}, {170, 34}),
           Aligned(Tinted(Resized(kStrong, kBannerLetters), kRose), anchor::kLeft));
  AddLabel(banner, Tip(_shownCount), Inset(80, 34, 16, 4), Aligned(Resized(kBody, 17), anchor::kTopLeft));
  _banner = banner;
}

void AdCards::BuildCard(Scene& scene) {
  Object& canvas = AddCanvas(scene);
  Object& scrim = AddScrim(canvas, "AdCard");
  Object& card = AddPanel(scrim, "Card", Sized(kCardSize.x, kCardSize.y));
  AddImage(card, Icon("blossom"), At(anchor::kTopLeft, {-26, 26}, {96, 96}));
  AddImage(card, Icon("blossom"), At(anchor::kTopRight, {30, 20}, {54, 54}));
  AddLabel(card, "Vantrel", At(anchor::kTop, {0, -30}, {600, 96}), Resized(kTitle, kCardLetters));
  AddLabel(card, Tip(_shownCount), At(anchor::kCentre, {0, 10}, {kCardSize.x - 120, 150}),
           Resized(kBody, 30));
  Button& close = AddButton(
      card, Tr("Interface", "CloseAd"), [this] { CloseCard(); },
      At(anchor::kBottom, {0, 34}, {300, kControlHeight}), Look::kPrimary, Icon("close"));
  // Escape and the pad's B close it too, as well as a click, a tap or the pad's A.
  close.isBack = true;
  scene.Use<Ui>().HoldInputWhileShown(scrim);
  _card = scrim;
}

void AdCards::CloseCard() {
  if (!_closed) return;
  const bool watched = _engine.Use<Time>().RealNow() - _cardSince >= kWatchSeconds;
  if (_card) _card->Destroy();
  ++_shownCount;
  Resume();
  std::exchange(_closed, {})(watched ? AdCompletion::kWatched : AdCompletion::kSkipped);
}

void AdCards::Suspend() {
  auto& time = _engine.Use<Time>();
  _scaleBefore = time.scale;
  time.scale = 0;
  _engine.Use<Application>().cursorFreed = true;
}

void AdCards::Resume() {
  _engine.Use<Time>().scale = _scaleBefore;
  _engine.Use<Application>().cursorFreed = false;
}

}  // namespace content
