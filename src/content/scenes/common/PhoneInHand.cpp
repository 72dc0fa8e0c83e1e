#include "content/scenes/common/PhoneInHand.h"

#include "content/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// Metres: a phone of the usual size, in a pink case.
constexpr Vec3 kPhoneSize{0.072f, 0.148f, 0.011f};
constexpr float kCaseBevel = 0.004f;
constexpr float kScreenInset = 0.005f;
constexpr float kScreenGlow = 0.6f;
constexpr float kLensRadius = 0.006f;

// In the hand bone's space: lying along her palm, then tipped so that the screen faces her eyes, and set
// back so that her fingers hold it by the back and the edges.
constexpr Vec3 kInPalm{0.0f, -0.075f, 0.035f};
constexpr Vec3 kPalmTurn{-90, 0, 180};
constexpr float kTipTowardHer = 120;
constexpr float kGripDepth = 0.025f;

// In her root's space.
constexpr Vec3 kPauseView{-0.55f, 1.48f, 1.6f};
constexpr Vec3 kPauseLook{-0.5f, 1.12f, 0};
constexpr Vec3 kWallProbe{0, 1.0f, 0};
constexpr Vec3 kLens{0, 1.47f, 0.34f};
constexpr Vec3 kSelfieLens{0.3f, 1.47f, 0.6f};
constexpr Vec3 kFarAhead{0, 1.45f, 60};
constexpr Vec3 kFace{0, 1.4f, 0};

MeshPtr PhoneMesh() {
  return MeshBuilder::Lazy([](MeshBuilder& phone) {
    phone.Paint(palette::kPink).BevelledBox(Vec3{0}, kPhoneSize, kCaseBevel);
    // The screen faces -z, the way a Panel reads; the lens is on the back.
    const Vec2 screen{kPhoneSize.x - 2 * kScreenInset, kPhoneSize.y - 2 * kScreenInset};
    phone.Paint(palette::kSkyBlue).Glow(kScreenGlow).Outline(0);
    phone.Panel({0, 0, -kPhoneSize.z / 2 - 0.0005f}, screen);
    phone.Paint(palette::kInk).Glow(0);
    const auto lens = phone.At({-0.02f, 0.055f, kPhoneSize.z / 2}, Euler(90, 0, 0));
    phone.Cylinder(Vec3{0}, kLensRadius, 0.002f, 10);
  });
}

}  // namespace

PhoneInHand AddPhoneInHand(const PlayerRig& player) {
  Object& root = *player.root;
  PhoneInHand phone;
  const Quat held = Euler(kPalmTurn) * Euler(kTipTowardHer, 0, 0);
  Object& model = player.body.rightHand->AddChild("Smartphone", kInPalm + held * Vec3{0, 0, -kGripDepth});
  model.SetLocalRotation(held);
  model.Add<MeshRenderer>(PhoneMesh());
  model.SetActive(false);
  phone.model = &model;

  phone.pauseView = &root.AddChild("PauseView", kPauseView);
  phone.pauseLook = &root.AddChild("PauseLook", kPauseLook);
  phone.wallProbe = &root.AddChild("WallProbe", kWallProbe);
  phone.lens = &root.AddChild("PhoneLens", kLens);
  phone.selfieLens = &root.AddChild("SelfieLens", kSelfieLens);
  phone.farAhead = &root.AddChild("FarAhead", kFarAhead);
  phone.face = &root.AddChild("Face", kFace);
  return phone;
}

}  // namespace content
