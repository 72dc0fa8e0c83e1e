#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>

#include "content/scenes/school/SchoolCorner.h"
#include "engine/camera/OrbitRig.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Slider.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodManager.h"
#include "game/player/PkyController.h"
#include "game/player/Prompt.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"
#include "support/Lure.h"

namespace {

using namespace engine;
using support::Corner;

// Long enough for the meter to fill at the pace of a conversation, and for the choices to open.
constexpr double kHoldToTalk = 0.3;
constexpr double kChoicesOpen = 1.6;
// From a choice to the end of the longest exchange: a second, her line, two seconds, the reply, two seconds.
constexpr double kWholeExchange = 1 + 80 * 0.06 + 2 + 80 * 0.06 + 2;

// A line of the conversations' table, in the language being played.
std::string Line(Corner& corner, const std::string& entry) {
  return corner.stage.GetEngine().Use<Localization>().Get("StudentTalk", entry);
}

struct Choice {
  const char* name;
  const char* key;
  const char* pad;
  int line;
};
const Choice kChoices[] = {
    {"Hi", "W", "y", game::TalkNpc::kHi},
    {"Compliment", "A", "x", game::TalkNpc::kCompliment},
    {"Follow", "D", "b", game::TalkNpc::kFollow},
    {"Bye", "S", "a", game::TalkNpc::kBye},
};

class Conversation : public testing::Test {
 protected:
  ~Conversation() override { game::BloodManager::_blood = 0; }

  // Only one run of the game exists at a time, so a case that needs another corner ends this one first.
  Corner& Restart(const support::CornerOptions& options = {}) {
    _corner.reset();
    return _corner.emplace(options);
  }

  game::TalkNpc& Talk(std::size_t index = 0) { return corner.Classmate(index).Require<game::TalkNpc>(); }
  bool PlayerIsFree() {
    return corner.school.player.controller->IsEnabled() && corner.school.rig->IsEnabled() &&
           !game::ConfigGame::isInteracting;
  }
  // Holds "Interact" until the talk begins, and waits for the choices.
  void OpenChoices(std::size_t student = 0) {
    corner.stage.Key("E", true);
    const bool began = corner.stage.WaitUntil([&] { return Talk(student).isTalking; }, kHoldToTalk);
    corner.stage.Key("E", false);
    ASSERT_TRUE(began);
    ASSERT_TRUE(corner.stage.WaitUntil([&] { return Talk(student).isChat; }, kChoicesOpen));
  }
  // Waits until the label reads the whole line.
  bool Says(const std::string& line) {
    return corner.stage.WaitUntil([&] { return corner.Subtitle() == line; }, 8);
  }

  std::optional<Corner> _corner{std::in_place,
                                support::CornerOptions{.classmates = {"Kenta", "Mio"},
                                                       .spots = {support::kFirstStudent, support::kMioSpot}}};
  Corner& corner = *_corner;
};

TEST_F(Conversation, EachChoiceByKeyButtonOrFingerGetsHerLineThenTheReply) {
  using playtest::Hands;
  for (const Hands hands : {Hands::kKeyboardAndMouse, Hands::kController, Hands::kTouch}) {
    for (const Choice& choice : kChoices) {
      _corner.reset();
      Corner& fresh = _corner.emplace(support::CornerOptions{}, playtest::Options{.hands = hands});
      auto& talk = fresh.Classmate().Require<game::TalkNpc>();
      if (hands == Hands::kTouch) {
        fresh.TouchControl("Interact", kHoldToTalk);
      } else if (hands == Hands::kController) {
        fresh.stage.Pad("x", true);
        fresh.stage.Wait(kHoldToTalk);
        fresh.stage.Pad("x", false);
      } else {
        fresh.HoldKey("E", kHoldToTalk);
      }
      EXPECT_TRUE(talk.isTalking) << choice.name;
      EXPECT_FALSE(fresh.school.player.controller->IsEnabled());
      EXPECT_FALSE(fresh.school.rig->IsEnabled());
      fresh.stage.Wait(kChoicesOpen);

      if (hands == Hands::kTouch) {
        fresh.TouchControl(choice.name);
      } else if (hands == Hands::kController) {
        fresh.stage.TapPad(choice.pad);
      } else {
        fresh.stage.TapKey(choice.key);
      }
      EXPECT_EQ(talk.ChooseText, choice.line) << choice.name;
      const std::string herLine = Line(fresh, std::string{"Roviz."} + choice.name);
      const std::string reply = Line(fresh, std::string{"Kenta."} + choice.name);
      EXPECT_TRUE(fresh.stage.WaitUntil([&] { return fresh.Subtitle() == herLine; }, 8)) << choice.name;
      EXPECT_TRUE(fresh.stage.WaitUntil([&] { return fresh.Subtitle() == reply; }, 8)) << choice.name;
      EXPECT_TRUE(fresh.stage.WaitUntil([&] { return !talk.isTalking; }, 4)) << choice.name;
      EXPECT_TRUE(fresh.school.player.controller->IsEnabled());
      EXPECT_TRUE(fresh.school.rig->IsEnabled());
      EXPECT_FALSE(game::ConfigGame::isInteracting);
      EXPECT_EQ(fresh.school.classmates[0].routine->isFollowPlayer, choice.line == game::TalkNpc::kFollow);
    }
  }
}

TEST_F(Conversation, SayingNothingForFiveSecondsIsSayingGoodbye) {
  OpenChoices();
  corner.stage.Wait(4.9);
  EXPECT_TRUE(Talk().isChat);
  EXPECT_LT(Talk()._sliderTime->Value(), 0.05f);
  corner.stage.Wait(0.2);
  EXPECT_FALSE(Talk().isChat);
  EXPECT_EQ(Talk().ChooseText, game::TalkNpc::kBye);
  EXPECT_TRUE(Says(Line(corner, "Kenta.Bye")));
}

TEST_F(Conversation, AGreetingOrComplimentHeardBeforeGetsTheSameAnswer) {
  for (const std::string key : {"W", "A"}) {
    for (const int time : {0, 1}) {
      // She stepped back to talk; she steps up again.
      corner.stage.Place("Player", support::kPlayerStart, 0);
      OpenChoices();
      corner.stage.TapKey(key);
      const std::string choice = key == "W" ? "Hi" : "Compliment";
      EXPECT_TRUE(Says(Line(corner, "Kenta." + (time == 0 ? choice : "Repeat")))) << key;
      ASSERT_TRUE(corner.stage.WaitUntil([&] { return PlayerIsFree(); }, 4));
    }
  }
}

TEST_F(Conversation, OneStudentFollowsAtATimeAndIsLetGoWithoutAWord) {
  OpenChoices();
  corner.stage.TapKey("D");
  ASSERT_TRUE(corner.stage.WaitUntil([&] { return PlayerIsFree(); }, kWholeExchange));
  EXPECT_TRUE(corner.school.classmates[0].routine->isFollowPlayer);
  EXPECT_TRUE(game::ConfigGame::isNpcFollow);

  // He comes along as she walks off.
  corner.HoldKey("W", 3);
  corner.stage.Wait(1);
  EXPECT_GT(corner.Player().Position().z, support::kFirstStudent.z + 2);
  EXPECT_LT(Distance(corner.Classmate().Position(), corner.Player().Position()), 2.5f);

  // Mio won't come while Kenta follows: the key does nothing, and the time runs out.
  corner.stage.Place("Player", support::kMioSpot - Vec3{0, 0, 1}, 0);
  corner.stage.Wait(1);
  OpenChoices(1);
  auto& mio = Talk(1);
  corner.stage.TapKey("D");
  EXPECT_TRUE(mio.isChat);
  ASSERT_TRUE(corner.stage.WaitUntil([&] { return PlayerIsFree(); }, 5 + kWholeExchange));
  EXPECT_EQ(mio.ChooseText, game::TalkNpc::kBye);
  EXPECT_FALSE(corner.school.classmates[1].routine->isFollowPlayer);

  // Asking Kenta again lets him go, and he stops following at the end.
  const Vec3 kenta = corner.Classmate().Position();
  corner.stage.Place("Player", kenta - Vec3{0, 0, 0.9f}, 0);
  // The camera comes back behind her before she can see him at her feet.
  corner.stage.Wait(1);
  OpenChoices();
  corner.stage.TapKey("D");
  corner.stage.Wait(1.1);
  EXPECT_FALSE(game::ConfigGame::isNpcFollow);
  corner.stage.Wait(2);
  EXPECT_EQ(corner.Subtitle(), "");
  ASSERT_TRUE(corner.stage.WaitUntil([&] { return PlayerIsFree(); }, kWholeExchange));
  EXPECT_FALSE(corner.school.classmates[0].routine->isFollowPlayer);
}

TEST_F(Conversation, TheSenpaiWillNotFollow) {
  Corner& withSenpai = Restart({.classmates = {}, .senpai = true});
  withSenpai.stage.Place("Player", support::kSenpaiSpot - Vec3{0, 0, 1}, 0);
  withSenpai.HoldKey("E", kHoldToTalk);
  auto& talk = withSenpai.school.senpai.root->Require<game::TalkNpc>();
  ASSERT_TRUE(talk.isTalking);
  ASSERT_TRUE(withSenpai.stage.WaitUntil([&] { return talk.isChat; }, kChoicesOpen));
  withSenpai.stage.TapKey("D");
  EXPECT_TRUE(talk.isChat);
  withSenpai.stage.TapKey("W");
  const std::string tongueTied = Line(withSenpai, "Roviz.Senpai.Hi");
  const std::string kindly = Line(withSenpai, "Haruto.Hi");
  EXPECT_TRUE(withSenpai.stage.WaitUntil([&] { return withSenpai.Subtitle() == tongueTied; }, 5));
  EXPECT_TRUE(withSenpai.stage.WaitUntil([&] { return withSenpai.Subtitle() == kindly; }, 8));
}

// Fleeing ends a conversation with a goodbye; it does not start a second exchange beside the first.
TEST_F(Conversation, AStudentRunsOneExchangeAtATime) {
  OpenChoices();
  corner.stage.TapKey("W");
  corner.stage.Wait(1.5);
  Talk().SenteneChoose("Bye");
  EXPECT_EQ(Talk().ChooseText, game::TalkNpc::kHi);
  EXPECT_TRUE(Says(Line(corner, "Kenta.Hi")));
  ASSERT_TRUE(corner.stage.WaitUntil([&] { return PlayerIsFree(); }, kWholeExchange));
  corner.stage.Wait(kWholeExchange);
  EXPECT_EQ(corner.Subtitle(), "");
  EXPECT_FALSE(game::ConfigGame::isInteracting);
}

TEST_F(Conversation, AStudentTakenAwayMidTalkLetsHerAndTheCameraGo) {
  for (const double into : {0.5, kChoicesOpen + 0.5, kChoicesOpen + 3}) {
    Corner& fresh = Restart();
    fresh.HoldKey("E", kHoldToTalk);
    if (into > kChoicesOpen) {
      fresh.stage.Wait(kChoicesOpen);
      fresh.stage.TapKey("D");
      fresh.stage.Wait(into - kChoicesOpen);
    } else {
      fresh.stage.Wait(into);
    }
    ASSERT_FALSE(fresh.school.player.controller->IsEnabled()) << into;
    fresh.Classmate().Destroy();
    fresh.stage.Frame();
    EXPECT_TRUE(fresh.school.player.controller->IsEnabled()) << into;
    EXPECT_TRUE(fresh.school.rig->IsEnabled()) << into;
    EXPECT_FALSE(game::ConfigGame::isInteracting) << into;
    EXPECT_FALSE(game::ConfigGame::isNpcFollow) << into;
    fresh.stage.Wait(2);
    EXPECT_FALSE(fresh.stage.Find("Conversation").IsActive()) << into;
  }
}

TEST_F(Conversation, NoneStartsWithBloodOnHerWithAStudentWhoIsLeavingOrOneWhoWontTalk) {
  const std::function<void(Corner&)> cases[] = {
      [](Corner&) { game::BloodManager::_blood = 1; },
      [](Corner& c) { c.school.classmates[0].routine->_goAway = true; },
      [](Corner& c) { c.Classmate().Require<game::TalkNpc>().SetEnabled(false); },
  };
  for (const auto& setUp : cases) {
    Corner& fresh = Restart();
    setUp(fresh);
    fresh.HoldKey("E", 1);
    EXPECT_FALSE(fresh.Classmate().Require<game::TalkNpc>().isTalking);
    EXPECT_TRUE(fresh.school.player.controller->IsEnabled());
    game::BloodManager::_blood = 0;
  }
}

// The meter fills at two and a half times its pace on a living student, and drains when let go.
TEST_F(Conversation, HoldingFillsTheMeterAndLettingGoDrainsIt) {
  // Targeting's line of sight is checked a frame behind, so the first frame of a hold may fill nothing.
  corner.HoldKey("E", 0.07);
  EXPECT_FALSE(Talk().isTalking);
  EXPECT_GT(game::Prompt::_promptFloat, 0.2f);
  corner.stage.Wait(0.5);
  EXPECT_LE(game::Prompt::_promptFloat, 0);
  corner.HoldKey("E", 0.15);
  EXPECT_TRUE(Talk().isTalking);
  EXPECT_LE(game::Prompt::_promptFloat, 0);
}

// The third choice reads in the player's language, as the other three do, both when it asks a classmate to
// follow and when it lets one go; played on the real school, with friends before class.
struct FollowWords {
  const char* locale;
  const char* follow;
  const char* stop;
};
constexpr FollowWords kFollowWords[] = {
    {"en", "Follow", "Stop Following"},    {"de", "Folgen", "Folgen beenden"},
    {"fr", "Suivre", "Arrêter de suivre"}, {"es", "Seguir", "Dejar de seguir"},
    {"it", "Segui", "Smetti di seguire"},  {"pt-BR", "Seguir", "Parar de seguir"}};
constexpr Vec3 kSeaGarden{25, 0, 7};
constexpr float kTalkingDistance = 0.9f;

class FollowChoice : public testing::TestWithParam<FollowWords> {
 protected:
  bool ShowsExactly(const std::string& text) { return std::ranges::count(driver.Texts(), text) > 0; }

  // Holds "Interact" on her until the choices are up.
  void OpenChoices(game::TalkNpc& talk) {
    driver.Action("Interact", true);
    ASSERT_TRUE(driver.WaitUntil([&] { return talk.isChat; }, kChoicesOpen + kHoldToTalk + 1));
    driver.Action("Interact", false);
  }

  playtest::Driver driver{{.scene = "School", .chapter = 1, .locale = GetParam().locale}};
};

TEST_P(FollowChoice, ReadsInThePlayersLanguage) {
  game::NpcMain& friendly = support::NearestClassmate(driver, kSeaGarden);
  auto& talk = friendly.Require<game::TalkNpc>();
  driver.GoTo(friendly._name, kTalkingDistance);
  OpenChoices(talk);
  EXPECT_TRUE(ShowsExactly(GetParam().follow));
  driver.TapKey("D");
  ASSERT_TRUE(driver.WaitUntil([&] { return !talk.isTalking && friendly.isFollowPlayer; }, kWholeExchange));
  // Face to face with him again, once the camera is back behind her.
  driver.Wait(1);
  driver.Place("Player", friendly.Owner().Position() - Vec3{0, 0, kTalkingDistance}, 0);
  driver.Wait(1);
  OpenChoices(talk);
  EXPECT_TRUE(ShowsExactly(GetParam().stop));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, FollowChoice, testing::ValuesIn(kFollowWords), [](const auto& info) {
  std::string name = info.param.locale;
  std::erase(name, '-');
  return name;
});

}  // namespace
