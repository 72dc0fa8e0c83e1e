// The presence on a real socket, against a stand-in for the Discord app that the test plays frame by frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/ui/Label.h"
#include "game/ADS/DiscordController.h"
#include "support/Stage.h"

namespace game {
namespace {

using Json = nlohmann::json;
using support::Stage;

constexpr const char* kApplicationId = "424242";
constexpr std::uint32_t kHandshake = 0, kFrame = 1, kPing = 3, kPong = 4;

std::string Word(std::uint32_t word) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
  return bytes;
}

std::uint32_t WordAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t word = 0;
  for (int index = 3; index >= 0; --index)
    word = word << 8 | static_cast<unsigned char>(bytes[offset + index]);
  return word;
}

struct Message {
  std::uint32_t opcode;
  std::string payload;
};

// Listens where the Discord app would, under a runtime folder of its own, and never blocks.
class FakeDiscord {
 public:
  explicit FakeDiscord(bool listening = true) {
    _folder = std::filesystem::temp_directory_path() / ("vantrel-ipc-" + std::to_string(getpid()));
    std::filesystem::create_directories(_folder);
    setenv("XDG_RUNTIME_DIR", _folder.c_str(), 1);
    setenv("VANTREL_DISCORD_APP_ID", kApplicationId, 1);
    if (!listening) return;
    const std::string path = (_folder / "discord-ipc-0").string();
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, path.size());
    _listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(_listener, 1), 0);
  }
  ~FakeDiscord() {
    if (_peer >= 0) close(_peer);
    if (_listener >= 0) close(_listener);
    std::filesystem::remove_all(_folder);
    unsetenv("VANTREL_DISCORD_APP_ID");
  }

  // Takes in what the game has sent so far: whole messages only.
  std::vector<Message> Receive() {
    if (_peer < 0) _peer = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
    char bytes[4096];
    for (ssize_t count; _peer >= 0 && (count = recv(_peer, bytes, sizeof bytes, 0)) > 0;)
      _inbox.append(bytes, count);
    std::vector<Message> messages;
    while (_inbox.size() >= 8 && _inbox.size() >= 8 + WordAt(_inbox, 4)) {
      const std::uint32_t length = WordAt(_inbox, 4);
      messages.push_back({WordAt(_inbox, 0), _inbox.substr(8, length)});
      _inbox.erase(0, 8 + length);
    }
    return messages;
  }
  void SendRaw(const std::string& bytes) {
    ASSERT_EQ(send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size());
  }
  void Send(std::uint32_t opcode, const std::string& payload) {
    SendRaw(Word(opcode) + Word(payload.size()) + payload);
  }
  void Close() {
    if (_peer >= 0) close(std::exchange(_peer, -1));
    _inbox.clear();
  }
  bool Connected() const { return _peer >= 0; }

 private:
  std::filesystem::path _folder;
  int _listener = -1;
  int _peer = -1;
  std::string _inbox;
};

// The school's clock and the presence that repeats it.
class Presence : public testing::Test {
 protected:
  explicit Presence(bool listening = true)
      : discord(listening), stage([this](Scene& scene) {
          clock = scene.Create("Clock").Add<Label>();
          clock->SetText("08:30");
          presence = scene.Create("Discord").Add<DiscordController>();
          presence->_timeText = clock;
        }) {}

  // Plays frames, answering as the Discord app does, and keeps what the game set.
  void Play(double seconds, bool answer = true) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      stage.Frame();
      for (const Message& message : discord.Receive()) {
        const Json json = Json::parse(message.payload, nullptr, false);
        if (message.opcode == kHandshake) {
          handshake = json;
          if (answer) discord.Send(kFrame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
        } else if (message.opcode == kFrame && json.value("cmd", "") == "SET_ACTIVITY") {
          activities.push_back(json["args"]["activity"]);
          if (answer)
            discord.Send(kFrame,
                         Json{{"cmd", "SET_ACTIVITY"}, {"nonce", json["nonce"]}, {"data", {}}}.dump());
        } else if (message.opcode == kPong) {
          pongs.push_back(message.payload);
        }
      }
    }
  }

  bool SwitchedOff() const { return !presence || (!presence->IsEnabled() && !presence->discord); }

  FakeDiscord discord;
  Ref<Label> clock;
  Ref<DiscordController> presence;
  Stage stage;
  std::optional<Json> handshake;
  std::vector<Json> activities;
  std::vector<std::string> pongs;
};

TEST_F(Presence, ShowsHerAtSchoolWithTheClocksTimeAndFollowsIt) {
  Play(1);
  ASSERT_TRUE(handshake);
  EXPECT_EQ(*handshake, (Json{{"v", 1}, {"client_id", kApplicationId}}));
  ASSERT_EQ(activities.size(), 1u);
  EXPECT_EQ(activities[0]["state"], "At school");
  EXPECT_EQ(activities[0]["details"], "Act 1 | 08:30");
  EXPECT_EQ(activities[0]["assets"]["large_image"], "durazidarivezuder");

  // Nothing new while the clock stands; its next minute is sent.
  Play(5);
  EXPECT_EQ(activities.size(), 1u);
  clock->SetText("08:31");
  Play(0.5);
  ASSERT_EQ(activities.size(), 2u);
  EXPECT_EQ(activities[1]["details"], "Act 1 | 08:31");
  EXPECT_FALSE(SwitchedOff());

  // A ping is answered with its own payload.
  discord.Send(kPing, R"({"hello":1})");
  Play(0.2);
  EXPECT_EQ(pongs, std::vector<std::string>{R"({"hello":1})"});
}

// The clock changing every frame still sends at most five updates in any 20 seconds, the last one among them.
TEST_F(Presence, SendsNoMoreThanFiveUpdatesInTwentySeconds) {
  Play(0.5);
  for (int minute = 0; minute < 40 * 60; ++minute) {
    clock->SetText("minute " + std::to_string(minute));
    Play(1.0 / 60);
  }
  EXPECT_LE(activities.size(), 2 * 5 + 1u);
  EXPECT_GE(activities.size(), 5u);
  Play(21);
  EXPECT_EQ(activities.back()["details"], "Act 1 | minute 2399");
}

// Each way a peer can go wrong ends the presence for the scene, and the frames go on.
TEST_F(Presence, APeerThatMisbehavesIsDropped) {
  struct Case {
    const char* what;
    std::function<void(FakeDiscord&)> misbehave;
  };
  const Case cases[] = {
      {"closes", [](FakeDiscord& peer) { peer.Close(); }},
      {"sends rubbish", [](FakeDiscord& peer) { peer.Send(kFrame, "not json at all {"); }},
      {"announces a huge message",
       [](FakeDiscord& peer) { peer.SendRaw(Word(kFrame) + Word(0xFFFFFFF0u) + "{"); }},
      {"refuses the update",
       [](FakeDiscord& peer) { peer.Send(kFrame, R"({"cmd":"DISPATCH","evt":"ERROR"})"); }},
  };
  Play(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage.LoadCustom([this](Scene& scene) -> SceneBuild {
      clock = scene.Create("Clock").Add<Label>();
      clock->SetText("08:30");
      presence = scene.Create("Discord").Add<DiscordController>();
      presence->_timeText = clock;
      co_return;
    });
    // Each scene has a client of its own.
    discord.Close();
    activities.clear();
    Play(0.5);
    ASSERT_EQ(activities.size(), 1u);
    c.misbehave(discord);
    Play(0.5);
    EXPECT_TRUE(SwitchedOff());
  }
}

// A peer that takes the handshake and never answers is given up after a while; the frames never wait for it.
TEST_F(Presence, APeerThatHangsIsGivenUp) {
  Play(1, false);
  ASSERT_TRUE(handshake);
  EXPECT_FALSE(SwitchedOff());
  Play(11, false);
  EXPECT_TRUE(SwitchedOff());
  EXPECT_TRUE(activities.empty());
}

class NoDiscord : public Presence {
 protected:
  NoDiscord() : Presence(false) {}
};

TEST_F(NoDiscord, SwitchesOffQuietly) {
  Play(0.1);
  EXPECT_TRUE(SwitchedOff());
}

}  // namespace
}  // namespace game
