// Her locker and the clothes that she earns, played in the real school: each objective gives one notice
// and opens its outfit; a locked outfit keeps the locker open until she picks one that she has.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/render/Box3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Layout.h"
#include "game/customisation/NoticePush.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/customisation/PlayerLocker.h"
#include "game/customisation/UniformLocker.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodManager.h"
#include "game/player/PlayerHeadIk.h"
#include "game/player/UniversalInteract.h"
#include "playtest/Driver.h"
#include "playtest/State.h"
#include "support/Bodies.h"
#include "support/Hands.h"
#include "support/Phone.h"

namespace {

using namespace engine;
using game::ObjectiveClothes;
using playtest::Driver;

constexpr double kSettle = 0.3;
// Longer than the second in which a press on the locker is not taken again.
constexpr double kPastLockOut = 1.1;
// Longer than the notice stays on the screen.
constexpr double kPastNotice = 4.5;
// The locker's bottom board, which nothing hangs down to.
constexpr float kLockerFloor = 0.1f;
// Where she stands to take something from a locker, in front of its door.
constexpr Vec3 kBeforeTheDoor{0, 0, 0.7f};
constexpr const char* kNotice = "New clothes available in your locker";
constexpr const char* kWear = "Wear it";

constexpr bool* kFlags[] = {&ObjectiveClothes::TreeKillAchievement, &ObjectiveClothes::DragBodyAchievement,
                            &ObjectiveClothes::WalkAroundSchool, &ObjectiveClothes::ThrowBodyInSea,
                            &ObjectiveClothes::KillAllStudents};

// No outfit is earned as a case starts, and none is left earned for the next.
struct ClearsTheObjectives {
  ClearsTheObjectives() { Clear(); }
  ClearsTheObjectives(const ClearsTheObjectives&) = delete;
  ClearsTheObjectives& operator=(const ClearsTheObjectives&) = delete;
  ~ClearsTheObjectives() { Clear(); }
  static void Clear() {
    for (bool* flag : kFlags) *flag = false;
    game::ConfigGame::KillCountInGame = 0;
  }
};

game::PlayerLocker& LockerIn(Driver& driver) {
  return driver.Find("OutfitLocker").Require<game::PlayerLocker>();
}

class Lockers : public testing::Test {
 protected:
  Lockers() : driver({.scene = "School"}) { driver.Wait(kSettle); }

  game::PlayerLocker& Locker() { return LockerIn(driver); }
  bool Frozen() { return playtest::StateOf(driver)["player"]["frozen"].get<bool>(); }

  void OpenLocker() {
    driver.GoTo("Locker");
    driver.TapKey("E");
    driver.Wait(kPastLockOut);
    ASSERT_TRUE(Locker().isCustom);
  }

  void Step(const char* key, int times) {
    for (int time = 0; time < times; ++time) {
      driver.TapKey(key);
      driver.Wait(kSettle);
    }
  }

  ClearsTheObjectives cleared;
  Driver driver;
};

TEST_F(Lockers, ALockedOutfitKeepsHerAtTheLockerUntilSheChoosesOneSheHas) {
  OpenLocker();
  EXPECT_TRUE(Frozen());
  EXPECT_TRUE(driver.Shows(kWear));
  Step("Right", 2);
  EXPECT_EQ(Locker().ClothesInt, 2);
  EXPECT_TRUE(Locker().Locked);
  EXPECT_TRUE(Locker()._clothes.back()->IsActive()) << "no stand-in for the locked outfit";
  EXPECT_TRUE(Locker()._lockedIcon->IsActive());
  EXPECT_FALSE(driver.Shows(kWear)) << "the panel offers to put on an outfit that she has not earned";
  driver.TapKey("E");
  driver.Wait(kPastLockOut);
  EXPECT_TRUE(Locker().isCustom) << "she left in an outfit that she has not earned";

  Step("Left", 2);
  EXPECT_EQ(Locker().ClothesInt, 0);
  Step("Left", 1);
  EXPECT_EQ(Locker().ClothesInt, 6) << "previous from the first wraps to the last that can be chosen";
  Step("Right", 1);
  EXPECT_TRUE(driver.Shows(kWear)) << "the key hint does not come back for an outfit that she has";
  // Two presses within the second count as one: the second would open it again.
  driver.TapKey("E");
  driver.Wait(kSettle);
  driver.TapKey("E");
  driver.Wait(kPastLockOut);
  EXPECT_FALSE(Locker().isCustom);
  EXPECT_FALSE(Frozen());
}

// On a phone the open locker's panel lies over no button: the ones that do nothing while she stands there
// step aside, the one that leaves stays, and all come back as she walks off.
TEST(PhoneLocker, ThePanelCoversNoButton) {
  ClearsTheObjectives cleared;
  Driver driver({.scene = "School", .hands = playtest::Hands::kTouch});
  driver.Wait(kSettle);
  // The controls on the screen, each checked to be pressable past the panel.
  const auto shownControls = [&] {
    const Object& panel = driver.Find("LockerPanel");
    const Layout layout{driver.GetScene()};
    std::set<std::string> names;
    for (const UiNode& node : layout.Nodes()) {
      if (!node.control || node.object->Name() == "LookArea") continue;
      const UiNode* hit = layout.HitTest(node.frame.Centre());
      if (!node.object->IsWithin(panel)) {
        EXPECT_FALSE(hit && hit->object->IsWithin(panel)) << node.object->Name() << " lies under the panel";
      }
      names.insert(node.object->Name());
    }
    return names;
  };
  driver.GoTo("Locker");
  const std::set<std::string> walking = shownControls();
  ASSERT_TRUE(walking.contains("SlotHand"));
  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  ASSERT_TRUE(LockerIn(driver).isCustom);
  const std::set<std::string> atTheLocker = shownControls();
  for (const char* name : {"Interact", "LockerPrevious", "LockerNext", "Escape"}) {
    EXPECT_TRUE(atTheLocker.contains(name)) << name << " is gone at the locker";
  }
  for (const char* name : {"SlotHand", "Kill", "Crouch"}) {
    EXPECT_FALSE(atTheLocker.contains(name)) << name << " stays at the locker, where it does nothing";
  }

  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  ASSERT_FALSE(LockerIn(driver).isCustom);
  // Leaving the locker brings up an ad.
  driver.CloseAd();
  driver.Wait(kSettle);
  EXPECT_EQ(shownControls(), walking) << "her buttons did not all come back";
}

class PauseAtTheLocker : public testing::TestWithParam<playtest::Hands> {};

// A pause at the open locker leaves it as it was: on resuming she is still held at the locker, looking at
// the camera, the camera comes back to the locker's view, the cursor stays free for its arrows, and only the
// locker's own key lets her go.
TEST_P(PauseAtTheLocker, ResumesToTheLockersViewAsItWas) {
  ClearsTheObjectives cleared;
  Driver driver({.scene = "School", .hands = GetParam()});
  driver.Wait(kSettle);
  driver.GoTo("Locker");
  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  game::PlayerLocker& locker = LockerIn(driver);
  ASSERT_TRUE(locker.isCustom);
  const Object& eye = Camera::Main(driver.GetScene())->Owner();
  const Vec3 view = eye.Position();
  const Vec3 standing = driver.Player().Position();

  support::Pause(driver);
  ASSERT_TRUE(support::Paused(driver));
  EXPECT_FALSE(driver.Find("LockerPanel").IsActive()) << "the locker's panel shows under the phone's";
  driver.Click("Resume");
  driver.Wait(kPastLockOut);
  EXPECT_FALSE(support::Paused(driver));
  EXPECT_TRUE(locker.isCustom);
  EXPECT_TRUE(support::Frozen(driver)) << "she is free to walk off with the locker's view still up";
  EXPECT_LT(Distance(eye.Position(), view), 0.05f) << "the camera did not come back to the locker";
  EXPECT_EQ(driver.Player().Require<game::PlayerHeadIk>().lookObj.Get(), &eye);
  EXPECT_TRUE(driver.Find("LockerPanel").IsActive());
  if (GetParam() == playtest::Hands::kKeyboardAndMouse) {
    EXPECT_FALSE(driver.Use<Application>().cursorLocked)
        << "the locker's arrows are out of the mouse's reach";
    driver.Key("W", true);
    driver.Wait(0.5);
    driver.Key("W", false);
    EXPECT_LT(Distance(driver.Player().Position(), standing), 0.05f) << "she walked away from the locker";
  }

  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  EXPECT_FALSE(locker.isCustom);
  EXPECT_FALSE(support::Frozen(driver));
}

INSTANTIATE_TEST_SUITE_P(EveryHand, PauseAtTheLocker, testing::ValuesIn(support::kAllHands),
                         support::TestNameOf);

// How each outfit is earned, played in the school, and then played once more, which must not tell her again.
struct Earning {
  const char* name;
  int outfit;
  const char* key;
  playtest::Hands hands;
  std::function<void(Driver&)> play;
};

// Open grass by the boardwalk, out of the senpai's sight: a body dropped here is a step from the sea.
Object& KillBySea(Driver& driver, const char* name, float along = 0) {
  return support::KillAt(driver, name, support::kByTheSea + Vec3{0, 0, along});
}

// Every move counts toward the walk, a jump across the grounds as well.
void WalkFar(Driver& driver) {
  const Vec3 start = driver.Player().Position();
  for (int jump = 0; jump < 3; ++jump) {
    driver.Place("Player", start + Vec3{0, 0, jump % 2 == 0 ? 180.0f : 0});
    driver.Wait(kSettle);
  }
  driver.Place("Player", start);
}

void DragAndLetGo(Driver& driver, const Object& body) {
  support::StandByBody(driver, body);
  support::TakeByTheHands(driver);
  driver.Wait(kSettle);
  driver.Tap("A");
  driver.Wait(kSettle);
}

void ThrowInTheSea(Driver& driver, const Object& body) {
  support::StandByBody(driver, body);
  support::Lift(driver);
  driver.GoTo("Shore");
  driver.Tap("A");
  driver.Wait(3);
}

const Earning kEarnings[] = {
    {"TreeKill", 2, "TreeKill", playtest::Hands::kKeyboardAndMouse,
     [](Driver& driver) {
       const char* names[] = {"Kaede", "Chiyo", "Suzu", "Noa"};
       // Three in a day earn it, and the fourth is only a fourth.
       const int kills = game::ConfigGame::KillCountInGame == 0 ? 3 : 1;
       for (int kill = 0; kill < kills; ++kill) {
         const int count = game::ConfigGame::KillCountInGame;
         KillBySea(driver, names[count], 1.5f * static_cast<float>(count));
       }
     }},
    {"DragBody", 3, "DragBodyAchievement", playtest::Hands::kController,
     [](Driver& driver) {
       Object& body = driver.Find("Kaede");
       if (!game::ConfigGame::KillCountInGame) KillBySea(driver, "Kaede");
       DragAndLetGo(driver, body);
     }},
    {"WalkAround", 4, "WalkAroundSchool", playtest::Hands::kTouch, WalkFar},
    {"ThrowInSea", 5, "ThrowBodyInSea", playtest::Hands::kTouch,
     [](Driver& driver) {
       const bool first = !game::ConfigGame::KillCountInGame;
       ThrowInTheSea(driver, KillBySea(driver, first ? "Kaede" : "Chiyo", first ? 0 : 1.5f));
     }},
    // A short cut for the rest of the day's dead: everyone present but the senpai and one other.
    {"KillAll", 6, "KillAllStudents", playtest::Hands::kController,
     [](Driver& driver) {
       if (game::ConfigGame::KillCountInGame) return;
       KillBySea(driver, "Kaede");
       const auto& students = driver.The<game::ConfigGame>().Students;
       game::ConfigGame::KillCountInGame = static_cast<int>(students.size()) - 2;
     }},
};

// Counts each time the notice comes up, however briefly, while a case plays on in long steps.
class NoticeCount final : public Component {
 public:
  void Update() override {
    const bool up = panel->IsActive();
    if (up && !_wasUp) ++shown;
    _wasUp = up;
  }

  Ref<Object> panel;
  int shown = 0;

 private:
  bool _wasUp = false;
};

class ClothesEarned : public testing::TestWithParam<Earning> {
 protected:
  ClothesEarned() : driver({.scene = "School", .hands = GetParam().hands}) { driver.Wait(kSettle); }

  game::PlayerLocker& Locker() { return LockerIn(driver); }

  // The next outfit, by the shoulder button, its key, or on a phone the panel's arrow.
  void Next() {
    if (GetParam().hands == playtest::Hands::kTouch) {
      driver.Click("LockerNext");
    } else {
      driver.Tap("RB");
    }
    driver.Wait(kSettle);
  }

  ClearsTheObjectives cleared;
  support::ClearsTheNotice clears;
  Driver driver;
};

TEST_P(ClothesEarned, OneNoticeAndItsOutfitInTheLocker) {
  const Earning& earning = GetParam();
  auto& notices = driver.Player().Add<NoticeCount>();
  notices.panel = driver.The<game::NoticePush>().PushObject;
  earning.play(driver);
  driver.Wait(kSettle);
  EXPECT_EQ(notices.shown, 1);
  EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetInt(earning.key), 1);
  EXPECT_TRUE(driver.WaitUntil([&] { return !driver.Shows(kNotice); }, kPastNotice));
  earning.play(driver);
  driver.Wait(kPastNotice);
  EXPECT_EQ(notices.shown, 1) << "the same outfit was announced twice";

  if (game::BloodManager::_blood > 0) support::Wash(driver);
  driver.GoTo("Locker");
  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  ASSERT_TRUE(Locker().isCustom);
  for (int step = 0; step < earning.outfit; ++step) Next();
  EXPECT_EQ(Locker().ClothesInt, earning.outfit);
  EXPECT_FALSE(Locker().Locked);
  EXPECT_TRUE(Locker()._clothes[static_cast<std::size_t>(earning.outfit)]->IsActive());
  EXPECT_FALSE(Locker()._clothes.back()->IsActive()) << "the locked stand-in shows over it";
  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  EXPECT_FALSE(Locker().isCustom) << "she could not leave in an outfit that she had earned";
  EXPECT_TRUE(Locker()._clothes[static_cast<std::size_t>(earning.outfit)]->IsActive());
}

INSTANTIATE_TEST_SUITE_P(EachOutfit, ClothesEarned, testing::ValuesIn(kEarnings),
                         [](const testing::TestParamInfo<Earning>& info) { return info.param.name; });

}  // namespace

namespace {

// What hangs in a locker stays within its cabinet, clear of the floor of it.
void ExpectHangsInside(const Object& shown, const Object& locker) {
  const Box3 cloth = shown.Require<MeshRenderer>().WorldBounds();
  const Box3 cabinet = locker.Child(0).Require<MeshRenderer>().WorldBounds();
  EXPECT_FALSE(cloth.IsEmpty()) << shown.Name() << " is not drawn";
  EXPECT_TRUE(cabinet.Contains(cloth.min) && cabinet.Contains(cloth.max)) << shown.Name() << " sticks out";
  EXPECT_GT(cloth.min.y, cabinet.min.y + kLockerFloor) << shown.Name() << " lies on the floor";
}

// She takes the black uniform from its hanger and leaves the white one there; the locker is then spent.
TEST(UniformLocker, SwapsTheUniformsOnceAndShowsWhatIsLeftOnTheHanger) {
  Driver driver({.scene = "School"});
  driver.Wait(kSettle);
  Object& locker = driver.Find("UniformLocker");
  auto& swap = locker.Require<game::UniformLocker>();
  EXPECT_TRUE(swap._blackUniformShow->IsActive());
  EXPECT_FALSE(swap._whiteUniformShow->IsActive());
  ExpectHangsInside(*swap._blackUniformShow, locker);

  // She walks up to its open door, and presses.
  driver.Place("Player", locker.Position() + Vec3{1.5f, 0, 2.5f});
  driver.GoTo(locker.Position() + kBeforeTheDoor, 0.4f);
  driver.Tap("Interact");
  driver.Wait(kSettle);
  EXPECT_TRUE(swap._blackUniform->IsActive());
  EXPECT_FALSE(swap._whiteUniform->IsActive());
  EXPECT_FALSE(swap._blackUniformShow->IsActive());
  EXPECT_TRUE(swap._whiteUniformShow->IsActive());
  ExpectHangsInside(*swap._whiteUniformShow, locker);
  EXPECT_EQ(locker.Get<game::UniversalInteract>(), nullptr) << "the locker can be used again";
  // The change glimmers for a moment only.
  EXPECT_TRUE(swap._magicEffect->IsActive());
  driver.Wait(3);
  EXPECT_FALSE(swap._magicEffect->IsActive()) << "the locker glimmers on for the rest of the day";
}

}  // namespace

namespace {

// Two spots in the entrance hall, far enough apart that a few trips make a long walk.
constexpr engine::Vec3 kHallWest{-8, 0, -4}, kHallEast{1, 0, -4};
constexpr int kTripsPastTheLongWalk = 60;

class NoticeLanguage : public testing::TestWithParam<const char*> {};

// The notice reaches her in her own language, whole: it is never left in English or cut short.
TEST_P(NoticeLanguage, SpeaksHerLanguageAndFits) {
  ClearsTheObjectives cleared;
  support::ClearsTheNotice clears;
  Driver driver({.scene = "School", .locale = GetParam()});
  driver.Wait(kSettle);
  // She goes to and fro across the hall until she has walked all around the school.
  for (int trip = 0; trip < kTripsPastTheLongWalk && !ObjectiveClothes::WalkAroundSchool; ++trip) {
    driver.Place("Player", trip % 2 == 0 ? kHallEast : kHallWest);
    driver.Wait(0.05);
  }
  ASSERT_TRUE(ObjectiveClothes::WalkAroundSchool);
  driver.Wait(kSettle);
  const std::string shown =
      driver.GetEngine().Use<engine::Localization>().GetIn(GetParam(), "Locker", kNotice);
  EXPECT_TRUE(driver.Shows(shown)) << "the notice is not on the screen";
  if (std::string_view{GetParam()} != "en") {
    EXPECT_NE(shown, kNotice) << "the notice is not translated";
  }
  const std::vector<std::string> cut = driver.Overflow();
  EXPECT_TRUE(cut.empty()) << cut.front();
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, NoticeLanguage, testing::Values("en", "de", "es", "fr", "it", "pt-BR"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
