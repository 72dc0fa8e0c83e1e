#include "content/scenes/common/PhoneCameraView.h"

#include "content/widgets/Hud.h"
#include "engine/platform/Application.h"
#include "game/player/RovizCamera.h"
#include "game/player/RovizSmartphone.h"

namespace content {
namespace {

using namespace ui;

Phrase Text(std::string_view entry) { return Tr("Phone", entry); }

// The zoom divides the field of view by up to this much.
constexpr float kMostZoom = 4;
// Canvas units.
constexpr float kShutterSize = 120;
constexpr float kSideButton = 76;
constexpr float kCornerLength = 56;
constexpr float kCornerWidth = 5;
constexpr float kCornerInset = 28;
constexpr float kAimHintFromTop = 44;
constexpr float kAimHintFromLeft = kCornerInset + 24;
constexpr float kAimHintWidth = 480;
constexpr float kAimLabelWidth = 150;
constexpr float kRowHeight = 34;
// The right-hand column of buttons, whose middle lies this far from the edge.
constexpr float kColumnFromRight = kMargin + 96;

constexpr Shape kShutterRing{
    .fill = Faded(kWhite, 0.35f), .radius = kRound, .outline = kWhite, .outlineWidth = 6, .shadow = 8};
constexpr Shape kShutterFace{kWhite, kBlush, kRound, kPink, 3};
constexpr Shape kCornerShape{.fill = Faded(kWhite, 0.85f), .radius = 2};

// The cross marks the middle of the picture, to aim at what lies ahead. A selfie is framed on her own face,
// where it would only sit on her forehead, so it leaves the selfie view.
class ReticleOutOfSelfie final : public Component {
 public:
  void Update() override { Owner().Child(0).SetActive(!game::RovizCamera::isSelfie); }
};

// An L at each corner of the picture, as a viewfinder has, and a cross in the middle.
void AddViewfinder(Object& root) {
  for (const Vec2 corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight}) {
    const Vec2 inward{corner.x > 0.5f ? -1.0f : 1.0f, corner.y > 0.5f ? -1.0f : 1.0f};
    const Vec2 at = inward * kCornerInset;
    AddShape(root, At(corner, at, {kCornerLength, kCornerWidth}), kCornerShape);
    AddShape(root, At(corner, at, {kCornerWidth, kCornerLength}), kCornerShape);
  }
  Object& reticle = AddGroup(root, "Reticle", Fill());
  Object& cross = AddGroup(reticle, "Cross", Fill());
  AddShape(cross, Sized(36, 2), kCornerShape);
  AddShape(cross, Sized(2, 36), kCornerShape);
  reticle.Add<ReticleOutOfSelfie>();
}

Button& AddShutter(Object& root, const Ref<game::RovizCamera>& camera) {
  Object& ring =
      AddShape(root, At(anchor::kRight, {-kColumnFromRight + kShutterSize / 2, 0}, Vec2{kShutterSize}),
               kShutterRing)
          .Owner();
  ring.SetName("Shutter");
  auto& shutter = ring.Add<Button>();
  shutter.onClick = [camera] { camera->TakeScreenshot(); };
  Object& face = AddShape(ring, Fill(14), kShutterFace).Owner();
  AddImage(face, Icon("camera"), Fill(22), kRose);
  return shutter;
}

// How to aim, at the top left of the picture, inside the viewfinder's corner: by dragging it with the mouse
// or a finger, or with the right stick, and the button that then takes the photo.
void AddAimHint(Object& root) {
  Object& hint =
      AddGroup(root, "AimHint",
               At(anchor::kTopLeft, {kAimHintFromLeft, -kAimHintFromTop}, {kAimHintWidth, kRowHeight}));
  const TextStyle style = Left(Resized(kCaption, 20));
  Object& pointer = AddRow(hint, Fill(), 8);
  if (!root.GetScene().Use<Application>().IsMobile())
    AddImage(pointer, KeyPicture("mouse"), Sized(kRowHeight, 0));
  AddLabel(pointer, Text("AimDrag"), Sized(0, 0), style);
  Object& pad = AddRow(hint, Fill(), 8);
  AddImage(pad, PadPicture("stick-right"), Sized(kRowHeight, 0));
  AddLabel(pad, Text("Aim"), Sized(kAimLabelWidth, 0), style);
  AddImage(pad, PadPicture("a"), Sized(kRowHeight, 0));
  AddLabel(pad, Text("TakePhoto"), Sized(0, 0), style);
  ShowByDevice(hint);
}

Slider& AddZoom(Object& root, const Ref<game::RovizCamera>& camera) {
  Object& bar = AddPanel(root, "ZoomBar", At(anchor::kBottom, {0, kMargin}, {520, 64}), kGlass);
  AddImage(bar, Icon("minus"), At(anchor::kLeft, {16, 0}, {28, 28}));
  AddImage(bar, Icon("plus"), At(anchor::kRight, {-16, 0}, {28, 28}));
  TextStyle style = Left(Resized(kCaption, 20));
  style.wrap = false;
  AddLabel(bar, Text("Zoom"), Inset(54, 0, 360, 0), style);
  return AddSlider(
      bar, {}, 1, kMostZoom, 1, [camera](float zoom) { camera->ChangeFovCamera(zoom); },
      Inset(150, 6, 50, 6));
}

}  // namespace

PhoneCameraView AddPhoneCameraView(Object& canvas, game::RovizCamera& camera, game::RovizSmartphone& phone) {
  const Ref<game::RovizCamera> lens{camera};
  Object& root = AddGroup(canvas, "PhoneCamera");
  AddViewfinder(root);
  AddShutter(root, lens);
  AddAimHint(root);
  AddIconButton(
      root, "Selfie", Icon("selfie"), [lens] { lens->SelfieSwitch(); },
      At(anchor::kRight, {-kColumnFromRight + kSideButton / 2, kShutterSize / 2 + 70}, Vec2{kSideButton}));
  AddIconButton(
      root, "CloseCamera", Icon("close"),
      [handset = Ref<game::RovizSmartphone>(phone)] { handset->OpenCamera(false); },
      At(anchor::kTopRight, {-kColumnFromRight + kSideButton / 2, -100}, Vec2{kSideButton}))
      .isBack = true;
  PhoneCameraView view{&root, &AddZoom(root, lens)};
  view.zoom->Owner().SetName("Zoom");
  root.SetActive(false);
  return view;
}

}  // namespace content
