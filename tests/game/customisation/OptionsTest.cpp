// The settings start from what was saved, show what they change in the world, and keep what they promise to
// keep from one run of the game to the next.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "engine/animation/SkirtCloth.h"
#include "engine/animation/SpringBones.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitRig.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/Quality.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/customisation/Options.h"
#include "game/frame/DayCycle.h"
#include "game/player/CineTouch.h"
#include "support/Hands.h"
#include "support/Phone.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using game::CineTouch;
using game::Options;
using playtest::Driver;
using playtest::Hands;
using support::YardStage;
namespace yard = support::yard;

// The level that the engine starts at, before anything is saved.
constexpr int kFirstQuality = 1;

std::unique_ptr<YardStage> Yard(const support::TempDir& data, Hands hands = Hands::kKeyboardAndMouse) {
  return std::make_unique<YardStage>(playtest::Options{.dataDir = data.Path(), .hands = hands}, yard::kStart,
                                     support::PhoneInTheYard());
}

float MusicVolume(Driver& driver) { return driver.Find("Music").Require<AudioSource>().volume; }

TEST(Options, AFirstRunSavesTheDefaultsAndPlaysTheMusicQuietly) {
  support::TempDir data;
  auto stage = Yard(data);
  stage->Frame();
  const auto& saves = stage->Use<SavedValues>();
  EXPECT_EQ(saves.GetInt("Skirt", -1), 1);
  EXPECT_FLOAT_EQ(saves.GetFloat("Volume", -1), 0.3f);
  EXPECT_EQ(saves.GetInt("Quality", -1), kFirstQuality);
  EXPECT_EQ(saves.GetInt("1MusicVolumeReset", -1), 1);
  EXPECT_TRUE(Options::_skirtPhysics);
  EXPECT_FLOAT_EQ(MusicVolume(*stage), 0.3f);
}

// Every installation has its music turned down to the quiet start once, and only once.
TEST(Options, TurnsAnOldVolumeDownOnceAndThenKeepsIt) {
  support::TempDir data;
  {
    auto first = Yard(data);
    auto& saves = first->Use<SavedValues>();
    saves.SetFloat("Volume", 0.8f);
    saves.Delete("1MusicVolumeReset");
  }
  {
    auto second = Yard(data);
    second->Frame();
    EXPECT_FLOAT_EQ(second->The<Options>()._volumeSlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(second->Use<SavedValues>().GetFloat("Volume"), 0.3f);
    second->Use<SavedValues>().SetFloat("Volume", 0.8f);
  }
  auto third = Yard(data);
  third->Frame();
  EXPECT_FLOAT_EQ(third->The<Options>()._volumeSlider->Value(), 0.8f);
  EXPECT_FLOAT_EQ(MusicVolume(*third), 0.8f);
}

struct Spoiled {
  const char* key;
  SavedValues::Value stored;
};

void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.key; }

class SpoiledSave : public testing::TestWithParam<Spoiled> {};

// A value of the wrong type, or out of its range, is read as if nothing had been saved.
TEST_P(SpoiledSave, ReadsAsTheDefault) {
  support::TempDir data;
  {
    auto first = Yard(data);
    auto& saves = first->Use<SavedValues>();
    const auto& stored = GetParam().stored;
    if (const int* number = std::get_if<int>(&stored)) saves.SetInt(GetParam().key, *number);
    if (const float* number = std::get_if<float>(&stored)) saves.SetFloat(GetParam().key, *number);
    if (const std::string* text = std::get_if<std::string>(&stored)) saves.SetString(GetParam().key, *text);
  }
  auto stage = Yard(data);
  stage->Frame();
  const auto& options = stage->The<Options>();
  EXPECT_TRUE(Options::_skirtPhysics);
  EXPECT_TRUE(options._skirtT->IsOn());
  EXPECT_FLOAT_EQ(options._volumeSlider->Value(), 0.3f);
  EXPECT_EQ(options._dropdown->Value(), kFirstQuality);
  EXPECT_EQ(stage->Use<Quality>().Level(), kFirstQuality);
  EXPECT_FLOAT_EQ(CineTouch::SensitivityMobileX, CineTouch::kDefaultSensitivity);
}

INSTANTIATE_TEST_SUITE_P(Values, SpoiledSave,
                         testing::Values(Spoiled{"Skirt", std::string{"on"}}, Spoiled{"Skirt", 1.0f},
                                         Spoiled{"Volume", std::string{"loud"}}, Spoiled{"Volume", 1},
                                         Spoiled{"Quality", std::string{"High"}}, Spoiled{"Quality", 2.0f},
                                         Spoiled{"Quality", 99},
                                         Spoiled{"SensitivityMobile", std::string{"fast"}},
                                         Spoiled{"SensitivityMobile", -1.0f}));

// The school is large enough to start without shadows; smaller places have them. A desktop's mouse moves the
// view up as it goes up, which is the vertical axis inverted; a phone's finger is the other way.
TEST(Options, StartShadowsAndTheVerticalAxisByPlaceAndDevice) {
  {
    Driver school{{.scene = "School"}};
    school.Frame();
    const auto& options = school.The<Options>();
    EXPECT_EQ(options._mainLight->shadows, Light::Shadows::kNone);
    EXPECT_FALSE(options._shadowsT->IsOn());
    EXPECT_TRUE(options._freeLook->yAxis.invert);
    EXPECT_TRUE(options._yAxisT->IsOn());
  }
  support::TempDir data;
  auto phone = Yard(data, Hands::kTouch);
  phone->Frame();
  const auto& options = phone->The<Options>();
  EXPECT_EQ(options._mainLight->shadows, Light::Shadows::kSoft);
  EXPECT_TRUE(options._shadowsT->IsOn());
  EXPECT_FALSE(options._freeLook->yAxis.invert);
  EXPECT_FALSE(options._yAxisT->IsOn());
}

class EveryOption : public testing::TestWithParam<Hands> {};

// Each control of the settings changes what it names in the school, by every hand. Quality, cloth, music and
// look speed are kept for the next run; the rest start afresh.
TEST_P(EveryOption, DoesWhatItSaysAndWhatIsSavedSurvivesARestart) {
  support::TempDir data;
  const playtest::Options launch{.dataDir = data.Path(), .scene = "School", .hands = GetParam()};
  float volume = 0;
  float sensitivity = 0;
  {
    Driver driver{launch};
    support::Pause(driver);
    driver.Click("Settings");
    const auto& options = driver.The<Options>();
    Object& eye = driver.Find("Main Camera");

    driver.Click("Quality");
    driver.Click("High");
    driver.Click("Shadows");
    driver.Click("SkirtPhysics");
    driver.Click("HairPhysics");
    driver.Click("PostProcessing");
    driver.Click("ShowFps");
    support::NudgeSlider(driver, "MusicVolume");
    support::NudgeSlider(driver, "Sensitivity");
    driver.Click("InvertX");
    driver.Click("InvertY");
    driver.Wait(0.5);

    EXPECT_EQ(driver.Use<Quality>().Level(), 2);
    EXPECT_EQ(options._mainLight->shadows, Light::Shadows::kSoft);
    EXPECT_FALSE(Options::_skirtPhysics);
    for (const SpringBones* hair : driver.GetScene().FindAll<SpringBones>()) EXPECT_FALSE(hair->IsEnabled());
    EXPECT_TRUE(eye.Require<PostProcessLayer>().IsEnabled());
    EXPECT_TRUE(driver.Shows("FPS"));
    volume = MusicVolume(driver);
    EXPECT_NE(volume, 0.3f);
    EXPECT_FLOAT_EQ(volume, options._volumeSlider->Value());
    sensitivity = CineTouch::SensitivityMobileX;
    EXPECT_NE(sensitivity, CineTouch::kDefaultSensitivity);
    EXPECT_TRUE(options._freeLook->xAxis.invert);
    EXPECT_EQ(options._freeLook->yAxis.invert, GetParam() == Hands::kTouch);

    // Her skirt swings no more once she is back in play.
    driver.Click("Back");
    driver.Click("Resume");
    driver.Frame();
    EXPECT_FALSE(driver.Player().GetInChildren<SkirtCloth>()->sways);
  }

  Driver again{launch};
  again.Frame();
  const auto& options = again.The<Options>();
  const auto& saves = again.Use<SavedValues>();
  EXPECT_EQ(again.Use<Quality>().Level(), 2);
  EXPECT_EQ(saves.GetInt("Quality"), 2);
  EXPECT_FALSE(Options::_skirtPhysics);
  EXPECT_FALSE(options._skirtT->IsOn());
  EXPECT_FLOAT_EQ(MusicVolume(again), volume);
  EXPECT_FLOAT_EQ(CineTouch::SensitivityMobileX, sensitivity);
  // The effects stay as chosen until the main menu starts them off again; shadows, hair and the camera's
  // axes come back as each run begins.
  EXPECT_EQ(saves.GetInt("ActiveAndroidPP4"), 1);
  EXPECT_TRUE(again.Find("Main Camera").Require<PostProcessLayer>().IsEnabled());
  EXPECT_EQ(options._mainLight->shadows, Light::Shadows::kNone);
  EXPECT_TRUE(options._hairsPhysics->IsOn());
  EXPECT_FALSE(options._freeLook->xAxis.invert);
  EXPECT_EQ(options._freeLook->yAxis.invert, GetParam() != Hands::kTouch);
  EXPECT_FALSE(again.Shows("FPS"));
}

INSTANTIATE_TEST_SUITE_P(EveryHand, EveryOption, testing::ValuesIn(support::kAllHands), support::TestNameOf);

}  // namespace
