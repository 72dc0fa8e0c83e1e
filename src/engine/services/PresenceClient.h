#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Activity {
  std::string state;
  std::string details;
  std::string largeImage;

  bool operator==(const Activity&) const = default;
};

// Tells the Discord client on this machine what the player is doing, over its local socket. No call ever
// waits for the other side; a peer that hangs, closes or talks nonsense is dropped for good.
class PresenceClient {
 public:
  using Result = std::function<void(bool accepted)>;

  // Null when there is no id or nobody is listening. `now` is real time in seconds, here and below.
  static std::unique_ptr<PresenceClient> Connect(const std::string& applicationId, double now);

  PresenceClient(int socket, double now) : _socket(socket), _awaitedSince(now) {}
  PresenceClient(const PresenceClient&) = delete;
  PresenceClient& operator=(const PresenceClient&) = delete;
  ~PresenceClient();

  // Cheap enough to call every frame: only a change is sent, and only as often as the service allows.
  // `result` hears of each update that was sent, and of the connection's loss.
  void UpdateActivity(Activity activity, Result result);
  // Does the talking, and calls `result`.
  void RunCallbacks(double now);

 private:
  enum class Opcode : std::uint32_t { kHandshake, kFrame, kClose, kPing, kPong };

  void Queue(Opcode opcode, const std::string& payload);
  // Each of these is false when the peer has to be dropped.
  bool Receive();
  bool Handle(Opcode opcode, const std::string& payload);
  bool Transmit();
  void SendChange(double now);
  void Report(bool accepted);

  int _socket;
  std::string _incoming;
  std::string _outgoing;
  bool _ready = false;
  // When the question went out that has not been answered yet.
  std::optional<double> _awaitedSince;
  std::optional<Activity> _wanted;
  std::optional<Activity> _sent;
  std::deque<double> _recentSends;
  int _nonce = 0;
  Result _result;
};

}  // namespace engine
