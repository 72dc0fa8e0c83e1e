// Her phone's camera writes what she sees, and only that, to a file of its own; the gallery shows the files
// one by one, and what cannot be shown gives way to the placeholder without losing its place.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "game/frame/ConfigGame.h"
#include "game/player/Phone.h"
#include "game/player/PhotoPreview.h"
#include "game/player/PkyController.h"
#include "game/player/PlayerHeadIk.h"
#include "game/player/RovizCamera.h"
#include "game/player/RovizSmartphone.h"
#include "support/Hands.h"
#include "support/Phone.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using game::ConfigGame;
using game::PhotoPreview;
using game::RovizCamera;
using playtest::Driver;
using playtest::Hands;
using support::YardStage;
namespace fs = std::filesystem;
namespace yard = support::yard;

// Seconds for the phone to turn sideways.
constexpr double kTurnSeconds = 0.5;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

std::vector<fs::path> PngsIn(const support::TempDir& data) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(data.Path())) {
    if (entry.path().extension() == ".png") found.push_back(entry.path());
  }
  return found;
}

// A small picture of one colour, taken `order` seconds after the first.
void WritePhoto(const support::TempDir& data, const std::string& name, const Color& color, int order) {
  const std::string path = data / name;
  ASSERT_TRUE(WritePng(path, Pixels{16, 9, color}));
  fs::last_write_time(path,
                      fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(order));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream{path, std::ios::binary} << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  return {std::istreambuf_iterator<char>(file), {}};
}

ControlReport ControlNamed(Driver& driver, const std::string& name) {
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) {
    if (control.name == name) return control;
  }
  ADD_FAILURE() << "no control is named " << name;
  return {};
}

std::string FocusedControl(Driver& driver) {
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) {
    if (control.focused) return control.name;
  }
  return {};
}

// How far two pictures differ in a square around a point, given in pixels from the bottom left: 0 the same,
// 1 as far apart as can be.
float Difference(const Pixels& a, const Pixels& b, Vec2 around, int half) {
  float total = 0;
  int count = 0;
  for (int y = static_cast<int>(around.y) - half; y < static_cast<int>(around.y) + half; ++y) {
    for (int x = static_cast<int>(around.x) - half; x < static_cast<int>(around.x) + half; ++x) {
      const int row = a.height - 1 - y;
      const Color difference = glm::abs(a.At(x, row) - b.At(x, row));
      total += (difference.r + difference.g + difference.b) / 3;
      ++count;
    }
  }
  return total / static_cast<float>(count);
}

TEST(PhotoName, IsTheLocalMomentWithACopyNumberForASecondPhoto) {
  std::tm moment{};
  moment.tm_year = 2024 - 1900;
  moment.tm_mon = 2;
  moment.tm_mday = 5;
  moment.tm_hour = 14;
  moment.tm_min = 7;
  moment.tm_sec = 9;
  EXPECT_EQ(RovizCamera::PhotoName(moment), "VantrelPhoto03-05-2024-14-07-09.png");
  EXPECT_EQ(RovizCamera::PhotoName(moment, 2), "VantrelPhoto03-05-2024-14-07-09-2.png");
}

class ByHand : public testing::TestWithParam<Hands> {
 protected:
  void OpenCamera() {
    support::Pause(stage);
    stage.Click("Camera");
    stage.Wait(0.3);
  }

  void OpenGallery() {
    support::Pause(stage);
    stage.Click("Gallery");
    stage.Wait(kTurnSeconds);
  }

  PhotoPreview& Gallery() { return stage.The<PhotoPreview>(); }

  // The colour of the photo on show, or black for the placeholder.
  Color Shown() {
    const Sprite& sprite = Gallery().Photo->sprite;
    return sprite.texture ? sprite.texture->Paint().At(0, 0) : kBlack;
  }

  bool ShowsPlaceholder() { return Gallery().Photo->sprite == Gallery().PlaceholderPhoto; }

  support::TempDir data;
  YardStage stage{{.dataDir = data.Path(), .hands = GetParam()}, yard::kStart, support::PhoneInTheYard()};
};

using PhotoByHand = ByHand;

TEST_P(PhotoByHand, IsAPngOfTheViewWithoutThePhonesControls) {
  OpenCamera();
  EXPECT_TRUE(ConfigGame::isCameraFPP);
  const std::string seenPath = data / "seen.screen";
  stage.Shot(seenPath);
  const Vec2 shutter = ControlNamed(stage, "Shutter").point;
  const Vec2 zoom = ControlNamed(stage, "Zoom").point;

  stage.Click("Shutter");
  stage.Frame();
  const std::vector<fs::path> photos = PngsIn(data);
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_TRUE(photos[0].filename().string().starts_with("VantrelPhoto"));
  const std::optional<Pixels> photo = ReadPng(photos[0].string());
  const std::optional<Pixels> seen = ReadPng(seenPath);
  ASSERT_TRUE(photo && seen);
  EXPECT_EQ(photo->width, 1280);
  EXPECT_EQ(photo->height, 720);

  // Where the controls were, the photo shows the world behind them; elsewhere it is what she saw.
  EXPECT_GT(Difference(*photo, *seen, shutter, 30), 0.1f);
  EXPECT_GT(Difference(*photo, *seen, zoom, 20), 0.1f);
  EXPECT_LT(Difference(*photo, *seen, {400, 500}, 60), 0.02f);
  EXPECT_EQ(ConfigGame::GlobalTimeScale, 1);
  EXPECT_TRUE(stage.Find("PhoneCamera").IsActive());
}

// The zoom narrows the view, the selfie turns the phone on her, and each opening starts plain again.
TEST_P(PhotoByHand, ZoomsAndTurnsOnHerAndStartsAfreshEachTime) {
  OpenCamera();
  Camera& camera = *Camera::Main(stage.GetScene());
  const float wide = camera.fieldOfView;
  support::NudgeSlider(stage, "Zoom");
  const float zoom = stage.The<RovizCamera>()._fovSlider->Value();
  EXPECT_GT(zoom, 1);
  EXPECT_NEAR(camera.fieldOfView, wide / zoom, 1e-3f);

  // The aiming cross belongs to the view ahead; on her own face it would only sit on her forehead.
  const Object& cross = stage.Find("Cross");
  EXPECT_TRUE(cross.IsActive());
  stage.Click("Selfie");
  EXPECT_TRUE(RovizCamera::isSelfie);
  EXPECT_TRUE(stage.PlayerAnimator().GetBool("Selfie"));
  EXPECT_FALSE(stage.Player().Require<game::PlayerHeadIk>().IsEnabled());
  stage.Frame();
  EXPECT_FALSE(cross.IsActive());

  stage.Click("CloseCamera");
  stage.Frame();
  EXPECT_FALSE(ConfigGame::isCameraFPP);
  EXPECT_TRUE(stage.Find("FreeLook").IsActive());
  EXPECT_TRUE(stage.Player().Require<game::PkyController>().IsEnabled());
  if (GetParam() != Hands::kTouch) {
    EXPECT_TRUE(stage.Use<Application>().cursorLocked);
  }

  OpenCamera();
  EXPECT_TRUE(cross.IsActive());
  EXPECT_FLOAT_EQ(stage.The<RovizCamera>()._fovSlider->Value(), 1);
  EXPECT_NEAR(camera.fieldOfView, wide, 1e-3f);
  EXPECT_FALSE(RovizCamera::isSelfie);
  EXPECT_FALSE(stage.PlayerAnimator().GetBool("Selfie"));
  EXPECT_TRUE(stage.Player().Require<game::PlayerHeadIk>().IsEnabled());
  stage.Click("CloseCamera");
}

// Each hand is told on the picture how to aim. A controller aims with the right stick while the left one
// walks her, and the focus waits on the shutter all the while for the button that takes the photo.
TEST_P(PhotoByHand, EachHandIsToldHowToAimAndAControllerAimsAsItWalks) {
  OpenCamera();
  auto& texts = stage.GetEngine().Use<Localization>();
  const bool controller = GetParam() == Hands::kController;
  for (const char* entry : {"AimDrag", "Aim", "TakePhoto"}) {
    const bool told = std::string_view{entry} == "AimDrag" ? !controller : controller;
    EXPECT_EQ(stage.Shows(texts.Get("Phone", entry)), told) << entry;
  }
  if (!controller) return;

  ASSERT_TRUE(ControlNamed(stage, "Shutter").focused);
  const float yaw = stage.Player().Yaw();
  stage.Stick(Stick::kRight, {1, 0});
  stage.Wait(0.5);
  stage.Stick(Stick::kRight, {0, 0});
  EXPECT_GT(std::abs(DeltaAngle(yaw, stage.Player().Yaw())), 20) << "the right stick does not aim";

  const Vec3 from = stage.Player().Position();
  for (const Vec2 way : {Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
    stage.Stick(Stick::kLeft, way);
    stage.Wait(0.4);
    EXPECT_TRUE(ControlNamed(stage, "Shutter").focused) << "walking took the focus off the shutter";
  }
  stage.Stick(Stick::kLeft, {0, 0});
  EXPECT_GT(Distance(from, stage.Player().Position()), 0.2f) << "she did not walk";

  stage.TapPad("a");
  stage.Frame();
  EXPECT_EQ(PngsIn(data).size(), 1u);
  // Away from the camera, the stick steers the focus again.
  stage.Click("CloseCamera");
  stage.Frame();
  support::Pause(stage);
  const std::string before = FocusedControl(stage);
  stage.Stick(Stick::kLeft, {0, -1});
  stage.Wait(0.3);
  stage.Stick(Stick::kLeft, {0, 0});
  EXPECT_NE(FocusedControl(stage), before) << "the stick no longer steers the pause";
}

// A photo at school shows the students as they are, without the markers and prompts that float over them on
// her screen.
TEST(SchoolPhoto, LeavesOutTheMarkersAndPromptsOverTheStudents) {
  support::TempDir data;
  Driver driver({.dataDir = data.Path(), .scene = "School"});
  driver.Wait(0.5);
  const Vec3 kenta = driver.Find("Kenta").Position();
  // A few steps behind him, looking his way.
  driver.Place("Player", kenta - Vec3{0, 0, 3}, 0);
  driver.Wait(0.3);
  support::Pause(driver);
  driver.Click("Camera");
  driver.Wait(0.5);

  std::vector<Vec2> pinned;
  for (const Object* widget : driver.The<Canvas>().Container().Children()) {
    const auto* box = widget->Get<Rect>();
    if (widget->IsActive() && box && box->screenPoint) pinned.push_back(*box->screenPoint);
  }
  ASSERT_FALSE(pinned.empty()) << "nothing floats over the students to leave out";
  // The school holds still from the look at the screen to the photo, as the shutter itself holds it.
  ConfigGame::GlobalTimeScale = 0;
  const std::string seenPath = data / "seen.screen";
  driver.Shot(seenPath);
  driver.Click("Shutter");
  driver.Frame();
  const std::vector<fs::path> photos = PngsIn(data);
  ASSERT_EQ(photos.size(), 1u);
  const std::optional<Pixels> photo = ReadPng(photos[0].string());
  const std::optional<Pixels> seen = ReadPng(seenPath);
  ASSERT_TRUE(photo && seen);
  for (const Vec2 point : pinned)
    EXPECT_GT(Difference(*photo, *seen, point, 8), 0.05f) << "at " << point.x << ", " << point.y;
  EXPECT_LT(Difference(*photo, *seen, {400, 150}, 60), 0.02f) << "the rest is what she saw";
}

// Through the camera the phone is in her hand already: the phone's key does not take it out again, and the
// way out leads out even while something else keeps her busy.
TEST_P(PhotoByHand, TheWayOutAlwaysLeadsOut) {
  OpenCamera();
  if (GetParam() != Hands::kTouch) {
    stage.Tap("Tab");
    EXPECT_FALSE(stage.Player().Require<game::Phone>().onPhone) << "out of her pocket into her hand";
  }
  ConfigGame::isInteracting = true;
  stage.Click("CloseCamera");
  stage.Frame();
  EXPECT_FALSE(ConfigGame::isCameraFPP);
  EXPECT_TRUE(stage.Find("FreeLook").IsActive());
  ConfigGame::isInteracting = false;
}

INSTANTIATE_TEST_SUITE_P(EveryHand, PhotoByHand, testing::ValuesIn(support::kAllHands), support::TestNameOf);

// Photos taken within one second of others each get a file of their own, and leave the others alone.
TEST(Photo, NeverTakesTheNameOfAnotherPhoto) {
  support::TempDir data;
  YardStage stage{{.dataDir = data.Path()}, yard::kStart, support::PhoneInTheYard()};
  // Whatever the clock says during the test, its second already has a photo.
  const std::time_t now = std::time(nullptr);
  std::set<std::string> taken;
  for (int second = 0; second < 5; ++second) {
    const std::time_t moment = now + second;
    std::tm local{};
    localtime_r(&moment, &local);
    const std::string name = RovizCamera::PhotoName(local);
    WriteBytes(data / name, "taken before");
    taken.insert(name);
  }
  support::Pause(stage);
  stage.Click("Camera");
  stage.Click("Shutter");
  stage.Click("Shutter");
  stage.Frame();

  std::set<std::string> names;
  for (const fs::path& photo : PngsIn(data)) names.insert(photo.filename().string());
  EXPECT_EQ(names.size(), taken.size() + 2);
  for (const std::string& name : taken) EXPECT_EQ(ReadBytes(data / name), "taken before") << name;
}

using GalleryByHand = ByHand;

TEST_P(GalleryByHand, BrowsesRoundAndDeletesWhatItShows) {
  WritePhoto(data, "VantrelPhoto01-01-2025-10-00-00.png", kRed, 0);
  WritePhoto(data, "VantrelPhoto01-01-2025-10-00-01.png", kGreen, 1);
  WritePhoto(data, "VantrelPhoto01-01-2025-10-00-02.png", kBlue, 2);
  OpenGallery();
  EXPECT_TRUE(stage.Shows("1/3"));
  EXPECT_EQ(Shown(), kRed);

  stage.Click("NextPhoto");
  stage.Click("NextPhoto");
  EXPECT_TRUE(stage.Shows("3/3"));
  EXPECT_EQ(Shown(), kBlue);
  stage.Click("NextPhoto");
  EXPECT_EQ(Shown(), kRed);
  stage.Click("PreviousPhoto");
  EXPECT_TRUE(stage.Shows("3/3"));

  stage.Click("FullView");
  stage.Wait(0.3);
  Object& full = stage.Find("FullPhoto");
  ASSERT_TRUE(full.IsActive());
  EXPECT_EQ(full.Child(0).Require<Image>().sprite, Gallery().Photo->sprite);
  stage.Click("CloseFullPhoto");
  EXPECT_FALSE(full.IsActive());

  // Deleting the third of three shows the second of the two left.
  stage.Click("Delete");
  stage.Frame();
  EXPECT_EQ(PngsIn(data).size(), 2u);
  EXPECT_FALSE(fs::exists(data / "VantrelPhoto01-01-2025-10-00-02.png"));
  EXPECT_TRUE(stage.Shows("2/2"));
  EXPECT_EQ(Shown(), kGreen);

  stage.Click("Back");
  stage.Wait(kTurnSeconds);
  EXPECT_FALSE(stage.Find("GalleryScreen").IsActive());
  EXPECT_TRUE(stage.Shows("Resume"));
}

INSTANTIATE_TEST_SUITE_P(EveryHand, GalleryByHand, testing::ValuesIn(support::kAllHands),
                         support::TestNameOf);

class Gallery : public ByHand {};

TEST_P(Gallery, DeletingTheFirstOfThreeShowsTheLastOfTwo) {
  WritePhoto(data, "a.png", kRed, 0);
  WritePhoto(data, "b.png", kGreen, 1);
  WritePhoto(data, "c.png", kBlue, 2);
  OpenGallery();
  stage.Click("Delete");
  stage.Frame();
  EXPECT_TRUE(stage.Shows("2/2"));
  EXPECT_EQ(Shown(), kBlue);
}

// With nothing to show, it shows the placeholder and counts one of one, and the arrows, full view and delete
// stand faded, with nothing to act on, so that the focus starts on the way back; deleting the last photo
// brings it back to that.
TEST_P(Gallery, WithNoPhotoShowsThePlaceholderAsOneOfOne) {
  OpenGallery();
  stage.Frame();
  EXPECT_TRUE(ShowsPlaceholder());
  EXPECT_TRUE(stage.Shows("1/1"));
  for (const char* idle : {"NextPhoto", "PreviousPhoto", "FullView", "Delete"})
    EXPECT_FALSE(ControlNamed(stage, idle).enabled) << idle;
  if (stage.GetHands() == playtest::Hands::kController) {
    EXPECT_TRUE(ControlNamed(stage, "Back").focused);
  }

  stage.Click("Back");
  stage.Click("Resume");
  WritePhoto(data, "only.png", kGreen, 0);
  OpenGallery();
  EXPECT_TRUE(ControlNamed(stage, "FullView").enabled);
  ASSERT_TRUE(ControlNamed(stage, "Delete").enabled);
  stage.Click("Delete");
  stage.Frame();
  EXPECT_TRUE(ShowsPlaceholder());
  EXPECT_TRUE(stage.Shows("1/1"));
  EXPECT_FALSE(ControlNamed(stage, "FullView").enabled);
  EXPECT_FALSE(ControlNamed(stage, "Delete").enabled);
}

// Photos taken while it was closed show when it opens again.
TEST_P(Gallery, ShowsPhotosTakenSinceItWasLastOpened) {
  OpenGallery();
  stage.Click("Back");
  stage.Click("Resume");
  WritePhoto(data, "new.png", kGreen, 0);
  OpenGallery();
  EXPECT_TRUE(stage.Shows("1/1"));
  EXPECT_EQ(Shown(), kGreen);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndController, Gallery,
                         testing::Values(Hands::kKeyboardAndMouse, Hands::kController), support::TestNameOf);

struct Unreadable {
  const char* what;
  void (*spoil)(const std::string& path);
};

void PrintTo(const Unreadable& unreadable, std::ostream* out) { *out << unreadable.what; }

const Unreadable kUnreadable[] = {
    {"damaged", [](const std::string& path) { WriteBytes(path, "not a picture at all"); }},
    {"cut short",
     [](const std::string& path) {
       ASSERT_TRUE(WritePng(path, Pixels{64, 64, kRed}));
       WriteBytes(path, ReadBytes(path).substr(0, 80));
     }},
    {"too big to hold",
     [](const std::string& path) {
       ASSERT_TRUE(WritePng(path, Pixels{9000, 4, kRed}));
     }},
    {"gone", [](const std::string& path) { fs::remove(path); }},
};

class UnreadablePhoto : public testing::TestWithParam<Unreadable> {};

// A photo that cannot be shown gives way to the placeholder; the count and the place stay within the photos
// that are there, and a fresh look at the folder leaves out the one that has gone.
TEST_P(UnreadablePhoto, ShowsThePlaceholderAndKeepsItsPlace) {
  support::TempDir data;
  YardStage stage{{.dataDir = data.Path()}, yard::kStart, support::PhoneInTheYard()};
  WritePhoto(data, "a.png", kRed, 0);
  WritePhoto(data, "b.png", kGreen, 1);
  support::Pause(stage);
  stage.Click("Gallery");
  stage.Wait(kTurnSeconds);
  auto& gallery = stage.The<PhotoPreview>();

  GetParam().spoil(data / "b.png");
  stage.Click("NextPhoto");
  stage.Frame();
  EXPECT_EQ(gallery.Photo->sprite, gallery.PlaceholderPhoto);
  EXPECT_TRUE(stage.Shows("2/2"));
  stage.Click("NextPhoto");
  EXPECT_NE(gallery.Photo->sprite, gallery.PlaceholderPhoto);
  EXPECT_TRUE(stage.Shows("1/2"));

  // Back on the second, while the first goes too.
  stage.Click("PreviousPhoto");
  fs::remove(data / "a.png");
  stage.Click("Back");
  stage.Click("Gallery");
  stage.Frame();
  EXPECT_EQ(gallery.photoToShow, 0);
  EXPECT_EQ(gallery.Photo->sprite, gallery.PlaceholderPhoto);
  EXPECT_TRUE(stage.Shows("1/1"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadablePhoto, testing::ValuesIn(kUnreadable));

// Through the phone held in her hand there is no camera to open.
TEST(PhoneCamera, DoesNotOpenWhileThePhoneIsInHerHand) {
  YardStage stage{{}, yard::kStart, support::PhoneInTheYard()};
  stage.TapKey("Tab");
  stage.The<game::RovizSmartphone>().OpenCamera(true);
  stage.Frame();
  EXPECT_FALSE(ConfigGame::isCameraFPP);
  EXPECT_FALSE(stage.Find("PhoneCamera").IsActive());
  EXPECT_TRUE(stage.Find("FreeLook").IsActive());
}

}  // namespace
