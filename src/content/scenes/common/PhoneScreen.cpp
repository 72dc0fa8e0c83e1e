#include "content/scenes/common/PhoneScreen.h"

#include "content/widgets/Hud.h"
#include "content/widgets/MakesWay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Transition.h"
#include "game/frame/PauseMenu.h"
#include "game/player/PhotoPreview.h"
#include "game/player/RovizSmartphone.h"

namespace content {
namespace {

using namespace ui;
using Pause = Ref<game::PauseMenu>;
using Smartphone = Ref<game::RovizSmartphone>;
using Gallery = Ref<game::PhotoPreview>;

Phrase Text(std::string_view entry) { return Tr("Phone", entry); }

// Canvas units. The phone stands at the right, clear of her in the picture, and moves in a little when it
// turns, so that it stays on the screen.
constexpr Vec2 kBodySize{372, 660};
constexpr float kBezel = 12;
constexpr Vec2 kScreenSize = kBodySize - 2 * kBezel;
constexpr float kFromRight = 70;
constexpr float kShiftWhenTurned = -120;
// Degrees, and the seconds that the turn takes.
constexpr float kTurn = 90;
constexpr float kTurnSeconds = 0.35f;

constexpr Shape kBodyShape{Rgb(0x3A2242), kNight, 52, kPink, 3, 22};
constexpr Shape kScreenShape{.fill = kCream, .fillBottom = kBlush, .radius = 42};
constexpr Shape kNotch{.fill = kNight, .radius = kRound};
constexpr Shape kPhotoWell{.fill = kNight, .radius = 14};

struct App {
  const char* name;
  const char* icon;
  Color color;
};

// How dark the shade over the game is while the phone is out.
constexpr float kBehindThePhone = 0.3f;
ControllerPtr TurnSideways() {
  const auto held = [](std::string name, float roll, float shift) {
    return AnimationClip{std::move(name), kTurnSeconds}
        .Turn("", {{0, {0, 0, roll}}})
        .Move("", {{0, {shift, 0, 0}}})
        .Share();
  };
  return PlayByFlag("Rotate", held("Upright", 0, 0), held("Sideways", kTurn, kShiftWhenTurned), kTurnSeconds);
}

Object& AddBody(Object& root) {
  const Place place{
      anchor::kRight, anchor::kRight, anchor::kCentre, {-kFromRight - kBodySize.x / 2, 0}, kBodySize};
  Object& body = AddPanel(root, "PhoneScreen", place, kBodyShape);
  // The buttons on its side.
  AddShape(body, At(anchor::kTopRight, {4, -150}, {6, 70}), {.fill = kPink, .radius = 3});
  AddShape(body, At(anchor::kTopLeft, {-4, -120}, {6, 44}), {.fill = kPink, .radius = 3});
  AddShape(body, At(anchor::kTopLeft, {-4, -176}, {6, 44}), {.fill = kPink, .radius = 3});
  body.Add<Animator>(TurnSideways());
  return body;
}

// The time, the camera's notch, and the signal and the battery, as on any phone.
Label& AddStatusBar(Object& screen) {
  AddShape(screen, At(anchor::kTop, {0, -10}, {92, 24}), kNotch);
  Object& bar = AddGroup(screen, "StatusBar", {{0, 1}, {1, 1}, anchor::kTop, {0, -8}, {-56, 28}});
  TextStyle time = Left(Resized(kStrong, 19));
  time.wrap = false;
  Label& clock = AddLabel(bar, "08:00", {.anchorMax = {0.35f, 1}}, time);
  for (int step = 0; step < 4; ++step) {
    const float height = 6 + 4 * static_cast<float>(step);
    AddShape(bar, At(anchor::kRight, {-50 + 6 * static_cast<float>(step), -7 + height / 2}, {4, height}),
             {.fill = kInk, .radius = 1});
  }
  Object& battery =
      AddShape(bar, At(anchor::kRight, {0, 0}, {26, 13}), {.radius = 3, .outline = kInk, .outlineWidth = 2})
          .Owner();
  AddShape(battery, Inset(3, 3, 7, 3), {.fill = kMint, .radius = 1});
  return clock;
}

void AddAppTile(Object& row, const App& app, ui::Action open) {
  Object& tile = AddTile(row, app.name, std::move(open), Sized(0, 0)).Owner();
  Object& badge = AddShape(tile, At(anchor::kTop, {0, -10}, {60, 60}), {app.color, std::nullopt, 18}).Owner();
  AddImage(badge, Icon(app.icon), Fill(12));
  TextStyle style = Resized(kStrong, 17);
  style.leastScale = 0.5f;
  AddLabel(tile, Text(app.name), {.offset = {0, -34}, .size = {-8, -76}}, style);
}

// Blossoms drifting down the empty middle of the screen.
void AddWallpaper(Object& gap) {
  constexpr Color kFaint = Faded(kWhite, 0.55f);
  AddImage(gap, Icon("blossom"), At(anchor::kCentre, {-20, 0}, {96, 96}), kFaint)
      .Owner()
      .SetLocalRotation(Euler(0, 0, 12));
  AddImage(gap, Icon("blossom"), At(anchor::kCentre, {62, 26}, {44, 44}), kFaint)
      .Owner()
      .SetLocalRotation(Euler(0, 0, -20));
  AddImage(gap, Icon("blossom"), At(anchor::kCentre, {-96, -30}, {32, 32}), kFaint);
}

Object& AddMainButtons(Object& screen, PhoneScreen& phone, game::PauseMenu& pause,
                       game::RovizSmartphone& smartphone, const Gallery& photos) {
  Object& main = AddGroup(screen, "MainButtons");
  phone.clock = &AddStatusBar(main);
  Object& lines = AddColumn(main, Inset(22, 56, 22, 34), 14);
  AddLabel(lines, Text("Paused"), Sized(0, 46), Resized(kHeading, 38));
  AddLabel(lines, Text("TimeRuns"), Sized(0, 28), Tinted(Resized(kStrong, 19), kRose));

  const Pause paused{pause};
  const Smartphone handset{smartphone};
  phone.resume = &AddButton(
      lines, Text("Resume"), [paused] { paused->ResumeGame(true); }, Sized(0, 64), Look::kPrimary,
      Icon("play"));
  phone.resume->isBack = true;

  Object& apps = AddRow(lines, Sized(0, 118), 12);
  AddAppTile(apps, {"Camera", "camera", kSky}, [paused, handset] {
    paused->ResumeGame(false);
    handset->OpenCamera(true);
  });
  AddAppTile(apps, {"Gallery", "gallery", kLilac}, [handset, photos] {
    handset->OpenGallery(true);
    photos->UpdateGallery();
  });
  AddAppTile(apps, {"Settings", "gear", kMint}, [paused] { paused->Settings(); });

  AddWallpaper(AddGroup(lines, "Gap", Sized(0, 0)));
  AddButton(
      lines, Tr("Interface", "ResetDay"), [paused] { paused->ResetDay(); }, Sized(0, 56), Look::kPlain,
      Icon("replay"));
  AddButton(
      lines, Tr("Interface", "MainMenu"), [paused] { paused->Quit(); }, Sized(0, 56), Look::kPlain,
      Icon("home"));
  AddShape(main, At(anchor::kBottom, {0, 12}, {120, 6}), {.fill = Faded(kInk, 0.5f), .radius = kRound});
  return main;
}

// Dark, over everything, with the photo as large as the screen allows. Its first child shows the photo.
Object& AddFullPhoto(Object& root, const Gallery& gallery) {
  Object& full = AddPanel(root, "FullPhoto", Fill(-1), {.fill = Faded(kNight, 0.92f)});
  full.Add<Transition>();
  AddImage(full, {}, Fill(40));
  AddIconButton(
      full, "CloseFullPhoto", Icon("close"), [gallery] { gallery->OpenFullPhoto(false); },
      At(anchor::kTopRight, {-kMargin, -kMargin}, {64, 64}))
      .isBack = true;
  full.SetActive(false);
  return full;
}

// The gallery's own box is the screen turned sideways, and it turns back against the phone, so that it
// stands upright once the phone has turned.
Object& AddGallery(Object& body, Object& root, const Smartphone& smartphone) {
  Object& gallery = AddShape(body, Sized(kScreenSize.y, kScreenSize.x), kScreenShape).Owner();
  gallery.SetName("GalleryScreen");
  gallery.SetLocalRotation(Euler(0, 0, -kTurn));
  auto& preview = gallery.Add<game::PhotoPreview>();
  const Gallery photos{preview};

  Object& lines = AddColumn(gallery, Inset(20, 14, 20, 16), 10);
  Object& header = AddGroup(lines, "Header", Sized(0, 40));
  AddLabel(header, Text("Gallery"), Inset(4, 0, 120, 0), Left(Resized(kHeading, 30)));
  TextStyle count = Aligned(Resized(kStrong, 24), anchor::kRight);
  count.wrap = false;
  preview.photoCount = AddLabel(header, "1/1", Inset(300, 0, 4, 0), count);

  // With no photo to browse the arrows fade and keep out of the focus's way, as full view and delete do.
  Object& browse = AddRow(lines, Sized(0, 0), 12);
  preview._needsPhoto.push_back(AddIconButton(
      browse, "PreviousPhoto", Icon("left"), [photos] { photos->PreviousPicture(); }, Sized(56, 56)));
  Object& well = AddShape(browse, Sized(0, 0), kPhotoWell).Owner();
  preview.Photo = AddImage(well, Icon("no-photo"), Fill(6));
  preview.PlaceholderPhoto = Icon("no-photo");
  preview._needsPhoto.push_back(AddIconButton(
      browse, "NextPhoto", Icon("right"), [photos] { photos->NextPicture(); }, Sized(56, 56)));

  Object& ways = AddRow(lines, Sized(0, 52), 12);
  AddBackButton(
      ways, [smartphone] { smartphone->OpenGallery(false); }, Sized(170, 52));
  preview._needsPhoto.push_back(AddButton(
      ways, Text("FullView"), [photos] { photos->OpenFullPhoto(true); }, Sized(0, 52), Look::kPlain,
      Icon("eye")));
  preview._needsPhoto.push_back(AddButton(
      ways, Text("Delete"), [photos] { photos->DeletePhoto(); }, Sized(170, 52), Look::kDanger,
      Icon("trash")));

  preview.FullPhoto = AddFullPhoto(root, photos);
  gallery.SetActive(false);
  return gallery;
}

}  // namespace

PhoneScreen AddPhoneScreen(Object& canvas, game::PauseMenu& pause, game::RovizSmartphone& smartphone) {
  PhoneScreen phone;
  Object& root = AddGroup(canvas, "PauseMenu");
  phone.root = &root;
  // The school behind the phone is shaded, so that what is left of the interface reads as behind it rather
  // than cut off by it.
  AddShape(root, Fill(-1), {.fill = Faded(kNight, kBehindThePhone)}).Owner().SetName("Shade");
  phone.body = &AddBody(root);
  Object& screen = AddShape(*phone.body, Fill(kBezel), kScreenShape).Owner();
  phone.gallery = &AddGallery(*phone.body, root, Smartphone{smartphone});
  const Gallery photos{phone.gallery->Require<game::PhotoPreview>()};
  phone.mainButtons = &AddMainButtons(screen, phone, pause, smartphone, photos);
  // Upright, or turned for the gallery.
  MakeWayFor(root, *phone.body, HudRoot(canvas));
  root.SetActive(false);
  return phone;
}

}  // namespace content
