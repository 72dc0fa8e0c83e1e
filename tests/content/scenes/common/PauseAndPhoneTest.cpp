// Every screen of her phone fits its texts in every language, from the smallest screen to the widest.
#include "content/scenes/common/PauseAndPhone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Phone.h"

namespace {

using playtest::Driver;
using support::YardStage;
using testing::IsEmpty;

struct Screen {
  int width;
  int height;
};

constexpr const char* kLocales[] = {"en", "pt-BR", "es", "fr", "de", "it"};
// The first two share a 16:9 shape at different sizes; the last is 20:9, as high as the second but
// 480 wider.
constexpr Screen kScreens[] = {{960, 540}, {1920, 1080}, {2400, 1080}};

class PhoneScreens : public testing::TestWithParam<std::tuple<const char*, Screen>> {};

TEST_P(PhoneScreens, FitTheirTexts) {
  const auto [locale, screen] = GetParam();
  YardStage stage{{.locale = locale, .width = screen.width, .height = screen.height},
                  support::yard::kStart,
                  support::PhoneInTheYard()};
  // An expectation, not an assertion, so a text that overflows on one screen doesn't keep the
  // later screens from being checked.
  const auto fits = [&](const char* where) { EXPECT_THAT(stage.Overflow(), IsEmpty()) << where; };
  // The clicks form one path through the phone, each made from where the last one led, so their
  // order matters.
  support::Pause(stage);
  fits("on the pause panel");
  stage.Click("Settings");
  fits("in the settings");
  stage.Click("Quality");
  fits("in the list of qualities");
  stage.Click("High");
  stage.Click("Back");
  stage.Click("Gallery");
  stage.Wait(0.5);
  fits("in the gallery");
  stage.Click("Back");
  stage.Click("Camera");
  fits("through the camera");
}

std::string NameOf(const testing::TestParamInfo<PhoneScreens::ParamType>& info) {
  const Screen screen = std::get<1>(info.param);
  std::string name = std::string{std::get<0>(info.param)} + "_" + std::to_string(screen.width) + "x" +
                     std::to_string(screen.height);
  // GoogleTest takes only letters, digits and underscores in these names, so "pt-BR" at 960 by 540
  // becomes "ptBR_960x540".
  std::erase(name, '-');
  return name;
}

// Six locales by three screens make 18 tests, each with a stage of its own.
INSTANTIATE_TEST_SUITE_P(EveryLocaleAndScreen, PhoneScreens,
                         testing::Combine(testing::ValuesIn(kLocales), testing::ValuesIn(kScreens)), NameOf);

}  // namespace
