/*
 * Holds a non-blocking conversation with a Discord client over a Unix socket, driven by
 * RunCallbacks. Connect takes the first socket that accepts and queues the handshake; no activity
 * goes out until Handle has seen READY. UpdateActivity only records what is wanted, and
 * RunCallbacks then reads, checks for a timeout, queues a change if one is due, and sends. Bytes
 * pass through _incoming and _outgoing, so a message may be split over several calls. A failure
 * there closes the socket and reports false.
 */
#include "engine/services/PresenceClient.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kSocketNames = 10;
constexpr int kNoSocket = -1;
// An opcode and a length, four little-endian bytes each.
constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kLargestPayload = 64 * 1024;
constexpr std::size_t kBytesPerRead = 16 * 1024;
constexpr double kPatienceSeconds = 10;
constexpr std::size_t kUpdatesPerWindow = 5;
constexpr double kWindowSeconds = 20;

int OpenSocket(const std::string& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  // The path needs room for its terminating zero, which the zeroed address supplies.
  if (path.size() >= sizeof address.sun_path) return kNoSocket;
  path.copy(address.sun_path, path.size());
  const int opened = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (opened == kNoSocket || connect(opened, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    return opened;
  }
  close(opened);
  return kNoSocket;
}

void AppendWord(std::string& bytes, std::uint32_t word) {
  // Lowest byte first: 258 becomes 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

std::uint32_t WordAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t word = 0;
  // Runs from the highest byte down. Without the unsigned cast, a byte of 128 or more could be
  // sign-extended and spoil the bytes above it.
  for (int index = 3; index >= 0; --index)
    word = word << 8 | static_cast<unsigned char>(bytes[offset + index]);
  return word;
}

std::string Encode(const Json& message) {
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
  return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Says(const Json& message, const char* field, const std::string& text) {
  const auto found = message.find(field);
  return found != message.end() && found->is_string() && *found == text;
}

bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

std::unique_ptr<PresenceClient> PresenceClient::Connect(const std::string& applicationId, double now) {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (applicationId.empty() || !folder) return nullptr;
  for (int number = 0; number < kSocketNames; ++number) {
    const int opened = OpenSocket(std::string(folder) + "/discord-ipc-" + std::to_string(number));
    if (opened == kNoSocket) continue;
    auto client = std::make_unique<PresenceClient>(opened, now);
    client->Queue(Opcode::kHandshake, Encode({{"v", 1}, {"client_id", applicationId}}));
    return client;
  }
  return nullptr;
}

PresenceClient::~PresenceClient() {
  if (_socket == kNoSocket) return;
  // A single attempt at a goodbye: whatever the socket does not take at once is lost, since
  // leaving must not wait.
  Queue(Opcode::kClose, "{}");
  Transmit();
  close(_socket);
}

void PresenceClient::UpdateActivity(Activity activity, Result result) {
  _wanted = std::move(activity);
  _result = std::move(result);
}

void PresenceClient::RunCallbacks(double now) {
  if (_socket == kNoSocket) return;
  // Reading comes before the timeout check, so an answer that has already arrived still counts,
  // however late this call is.
  const bool heard = Receive();
  const bool hanging = _awaitedSince && now - *_awaitedSince > kPatienceSeconds;
  if (heard && !hanging) {
    SendChange(now);
    if (Transmit()) return;
  }
  // With the socket gone, later calls return at the top, so the loss is reported once.
  close(std::exchange(_socket, kNoSocket));
  Report(false);
}

void PresenceClient::Queue(Opcode opcode, const std::string& payload) {
  AppendWord(_outgoing, static_cast<std::uint32_t>(opcode));
  AppendWord(_outgoing, static_cast<std::uint32_t>(payload.size()));
  _outgoing += payload;
}

// One read a call, so that not even a flood can hold up the frame.
bool PresenceClient::Receive() {
  char bytes[kBytesPerRead];
  const ssize_t count = recv(_socket, bytes, sizeof bytes, 0);
  // Zero bytes means that the peer has closed; an error is harmless only if there was simply
  // nothing to read yet.
  if (count <= 0) return count < 0 && WouldBlock();
  _incoming.append(bytes, count);

  while (_incoming.size() >= kHeaderBytes) {
    const auto opcode = static_cast<Opcode>(WordAt(_incoming, 0));
    const std::size_t length = WordAt(_incoming, 4);
    // Checked before waiting for the payload, or a huge length would let _incoming grow without
    // limit.
    if (length > kLargestPayload) return false;
    if (_incoming.size() < kHeaderBytes + length) break;
    if (!Handle(opcode, _incoming.substr(kHeaderBytes, length))) return false;
    _incoming.erase(0, kHeaderBytes + length);
  }
  return true;
}

bool PresenceClient::Handle(Opcode opcode, const std::string& payload) {
  if (opcode == Opcode::kPing) Queue(Opcode::kPong, payload);
  // Past this point there are only frames. A ping or pong is fine, while a close or a handshake
  // from the peer ends the connection.
  if (opcode != Opcode::kFrame) return opcode == Opcode::kPing || opcode == Opcode::kPong;

  const Json message = Json::parse(payload, nullptr, false);
  if (!message.is_object()) return false;
  // The first frame has to be READY; anything else drops the peer.
  if (!_ready) {
    _ready = Says(message, "evt", "READY");
    _awaitedSince.reset();
    return _ready;
  }
  if (Says(message, "evt", "ERROR")) return false;
  // An answer to an earlier update no longer matches the nonce, but its cmd still shows that the
  // peer is alive.
  if (Says(message, "nonce", std::to_string(_nonce)) || Says(message, "cmd", "SET_ACTIVITY")) {
    _awaitedSince.reset();
    Report(true);
  }
  return true;
}

void PresenceClient::SendChange(double now) {
  while (!_recentSends.empty() && now - _recentSends.front() > kWindowSeconds) _recentSends.pop_front();
  // Sends at 0, 1, 2, 3 and 4 seconds hold back a sixth until just after 20. Only the latest wish
  // is kept meanwhile, so the ones in between are skipped.
  if (!_ready || _wanted == _sent || _recentSends.size() >= kUpdatesPerWindow) return;

  _sent = _wanted;
  _recentSends.push_back(now);
  // An older unanswered question keeps its time, so that steady updates cannot put off the
  // timeout.
  if (!_awaitedSince) _awaitedSince = now;
  const Json activity{
      {"state", _sent->state}, {"details", _sent->details}, {"assets", {{"large_image", _sent->largeImage}}}};
  Queue(Opcode::kFrame, Encode({{"cmd", "SET_ACTIVITY"},
                                {"nonce", std::to_string(++_nonce)},
                                {"args", {{"pid", getpid()}, {"activity", activity}}}}));
}

bool PresenceClient::Transmit() {
  if (_outgoing.empty()) return true;
  // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE and by default end the
  // process.
  const ssize_t count = send(_socket, _outgoing.data(), _outgoing.size(), MSG_NOSIGNAL);
  if (count < 0 && !WouldBlock()) return false;
  // The socket may take only part; the rest stays at the front for the next call.
  if (count > 0) _outgoing.erase(0, count);
  // A peer that has stopped reading would otherwise make this grow without end.
  return _outgoing.size() <= 2 * kLargestPayload;
}

void PresenceClient::Report(bool accepted) {
  if (_result) _result(accepted);
}

}  // namespace engine
