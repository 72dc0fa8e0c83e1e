// How walkers step around one another: whom a walker minds, which way she swerves, and that the crowd's grid
// finds exactly those whom a look at the whole list would, however widely the crowd is spread.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::Stage;

constexpr float kPace = 1.3f;
const Vec3 kAhead{0, 0, 1};
const Vec3 kRight = glm::cross(kUp, kAhead);

// Enough people to stand for anyone in the list; only who is who matters to the crowd.
struct People {
  explicit People(std::size_t count)
      : stage{[count](Scene& scene) {
          for (std::size_t person = 0; person < count; ++person)
            scene.Create("person " + std::to_string(person));
        }} {}

  const Object& operator[](std::size_t person) { return stage.Find("person " + std::to_string(person)); }

  Stage stage;
};

struct Meeting {
  const char* what;
  Vec3 position;
  Vec3 velocity;
  // 1 to her right, -1 to her left, 0 not at all.
  int swerve;
};

// She stands at the origin walking north at a steady pace, and meets one other.
TEST(Crowd, SheStepsAroundOnlyThoseWhoWouldComeWithinElbowRoom) {
  People people{2};
  const std::vector<Meeting> meetings{
      {"head on, keeping to her right", {0, 0, 2}, {0, 0, -kPace}, 1},
      {"standing just left of her way", Vec3{0, 0, 1.5f} - kRight * 0.2f, Vec3{0}, 1},
      {"standing just right of her way", Vec3{0, 0, 1.5f} + kRight * 0.2f, Vec3{0}, -1},
      {"standing out of notice", {0, 0, 4.5f}, Vec3{0}, 0},
      {"walking beside her, well clear", kRight * 2.0f, {0, 0, kPace}, 0},
      {"crossing far behind her", {0, 0, -3}, kRight * kPace, 0},
      {"on the storey above", {0, 1.5f, 1}, Vec3{0}, 0},
  };
  for (const Meeting& meeting : meetings) {
    const std::vector<Passerby> everyone{{&people[0], Vec3{0}, kAhead * kPace},
                                         {&people[1], meeting.position, meeting.velocity}};
    Crowd crowd{everyone};
    const float swerve = crowd.Steer(people[0], Vec3{0}, kAhead * kPace, kRight).swerve;
    EXPECT_EQ(swerve > 0 ? 1 : swerve < 0 ? -1 : 0, meeting.swerve) << meeting.what << ": " << swerve;
  }
}

// A busy square of walkers: each one's swerve from the whole crowd is the sum, in the list's order, of what
// each other would make her do alone; and it stays the same to the last bit when people far away, or lost
// in no place at all, join the list and stretch the grid.
TEST(Crowd, TheGridFindsEveryoneThatTheWholeListWouldHoweverWideTheCrowd) {
  constexpr std::size_t kWalkers = 150;
  constexpr float kSquare = 25;
  std::mt19937 random{7};
  std::uniform_real_distribution<float> across{0, kSquare};
  std::uniform_real_distribution<float> speed{-kPace, kPace};
  People people{kWalkers + 3};
  std::vector<Passerby> everyone;
  for (std::size_t walker = 0; walker < kWalkers; ++walker) {
    everyone.push_back(
        {&people[walker], {across(random), 0, across(random)}, {speed(random), 0, speed(random)}});
  }
  std::vector<Passerby> stretched = everyone;
  constexpr float kLost = std::numeric_limits<float>::quiet_NaN();
  stretched.push_back({&people[kWalkers], {5000, 0, -3000}, Vec3{0}});
  stretched.push_back({&people[kWalkers + 1], {kLost, 0, kLost}, Vec3{0}});
  stretched.push_back({&people[kWalkers + 2], {-INFINITY, 0, 2}, Vec3{0}});

  Crowd crowd{everyone};
  Crowd wider{stretched};
  int swerving = 0;
  for (std::size_t walker = 0; walker < kWalkers; ++walker) {
    const Passerby& she = everyone[walker];
    const Vec3 stride = she.velocity;
    float alone = 0;
    for (std::size_t other = 0; other < kWalkers; ++other) {
      if (other == walker) continue;
      const std::vector<Passerby> pair{she, everyone[other]};
      Crowd two{pair};
      alone += two.Steer(*she.object, she.position, stride, kRight).swerve;
    }
    const float swerve = crowd.Steer(*she.object, she.position, stride, kRight).swerve;
    EXPECT_EQ(swerve, alone) << "walker " << walker;
    EXPECT_EQ(wider.Steer(*she.object, she.position, stride, kRight).swerve, swerve) << "walker " << walker;
    swerving += swerve != 0;
  }
  // The square is busy enough that many have someone to step around.
  EXPECT_GT(swerving, 20);
}

struct Closeness {
  const char* what;
  Vec3 position;
  // How hard she is pushed away from the other, and whether she minds the other's elbow room at all.
  float push;
  bool minded;
};

// She walks north; one other stands about her. Only one nearer than elbow room pushes her away, the harder
// the nearer; she minds the room of those a short step beyond it too, on any side, for she may swerve.
TEST(Crowd, SheIsPushedFromThoseTooCloseAndMindsThoseAhead) {
  People people{2};
  const std::vector<Closeness> cases{
      {"right on top of her", {0, 0, 0.05f}, 1 - 0.05f / Crowd::kElbowRoom, true},
      {"half elbow room ahead", {0, 0, Crowd::kElbowRoom / 2}, 0.5f, true},
      {"a step beyond elbow room ahead", {0, 0, Crowd::kElbowRoom + 0.3f}, 0, true},
      {"as close, behind her", {0, 0, -Crowd::kElbowRoom / 2}, 0.5f, true},
      {"well clear ahead", {0, 0, Crowd::kElbowRoom + Crowd::kMindingRoom + 0.1f}, 0, false},
  };
  for (const Closeness& other : cases) {
    const std::vector<Passerby> everyone{{&people[0], Vec3{0}, kAhead * kPace},
                                         {&people[1], other.position, Vec3{0}}};
    Crowd crowd{everyone};
    const Steering steering = crowd.Steer(people[0], Vec3{0}, kAhead * kPace, kRight);
    EXPECT_NEAR(glm::length(steering.push), other.push, 1e-4f) << other.what;
    if (other.push > 0) {
      EXPECT_LT(glm::dot(steering.push, other.position), 0) << other.what << ": not away";
    }
    EXPECT_EQ(steering.nearCount, other.minded ? 1u : 0u) << other.what;
  }

  // Two in the very same place are pushed opposite ways.
  const std::vector<Passerby> together{{&people[0], Vec3{0}, kAhead * kPace},
                                       {&people[1], Vec3{0}, kAhead * kPace}};
  Crowd crowd{together};
  const Vec3 first = crowd.Steer(people[0], Vec3{0}, kAhead * kPace, kRight).push;
  const Vec3 second = crowd.Steer(people[1], Vec3{0}, kAhead * kPace, kRight).push;
  EXPECT_GT(glm::length(first), 0.9f);
  EXPECT_LT(glm::dot(first, second), 0) << "both step the same way";
}

}  // namespace
