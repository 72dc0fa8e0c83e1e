/*
 * Reads all saved values from an SQLite file and writes back the changed ones. The helpers turn
 * SQLite result codes into SqlError, and owning pointers release statements and connections on the
 * way out. Load and Store catch that error, so callers see an empty map or false. Load must come
 * before Store: it decides through _keepUntouched whether the file may be written at all. Each
 * Read or Write opens a connection of its own, so no lock outlasts the call.
 */
#include "engine/storage/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Another copy of the game may be writing. A load can wait for it; a frame cannot.
constexpr int kLoadWaitMilliseconds = 2000;

struct SqlError : std::runtime_error {
  explicit SqlError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result) {}

  // As opposed to a file that is sound but out of reach just now.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

int Check(int result) {
  // A row and the end of the rows are successes too, which lets Step pass its result through here.
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
  return result;
}

// Closing a connection rolls back whatever it has not committed.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Connection Open(const std::string& path) {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open(path.c_str(), &raw);
  // SQLite usually hands out a connection even when opening fails, and it has to be closed, so it
  // gets its owner before the check can throw.
  Connection connection{raw, sqlite3_close};
  Check(result);
  return connection;
}

// Must be finalized before its connection, as sqlite3_close refuses while statements remain.
// Locals declared after the connection are destroyed first.
Statement Prepare(const Connection& connection, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &raw, nullptr));
  return {raw, sqlite3_finalize};
}

bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

void Execute(const Connection& connection, const char* sql) { Step(Prepare(connection, sql)); }

std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int place, int value) {
  Check(sqlite3_bind_int(statement.get(), place, value));
}

void Bind(const Statement& statement, int place, float value) {
  Check(sqlite3_bind_double(statement.get(), place, value));
}

void Bind(const Statement& statement, int place, const std::string& value) {
  // SQLITE_STATIC makes no copy, so the string must stay alive and unchanged until the statement
  // has been stepped.
  Check(
      sqlite3_bind_text(statement.get(), place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
}

SavedValues::Map Read(const std::string& path) {
  const Connection connection = Open(path);
  sqlite3_busy_timeout(connection.get(), kLoadWaitMilliseconds);
  const Statement check = Prepare(connection, "PRAGMA integrity_check");
  // A sound file answers with the single row "ok"; otherwise the rows describe the problems.
  if (!Step(check) || TextAt(check, 0) != "ok") throw SqlError(SQLITE_CORRUPT);

  SavedValues::Map values;
  // The very first save may have been cut off before it made the table.
  if (!Step(Prepare(connection, "SELECT 1 FROM sqlite_schema"))) return values;
  const Statement row = Prepare(connection, "SELECT key, value FROM saved");
  while (Step(row)) {
    // The type is asked for before the value is read, as reading may convert it. Nulls and blobs
    // match no case and are left out.
    const int type = sqlite3_column_type(row.get(), 1);
    if (type == SQLITE_INTEGER) values[TextAt(row, 0)] = sqlite3_column_int(row.get(), 1);
    if (type == SQLITE_FLOAT)
      values[TextAt(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1));
    if (type == SQLITE_TEXT) values[TextAt(row, 0)] = TextAt(row, 1);
  }
  return values;
}

void Write(const std::string& path, const SavedValues::Map& values, const std::set<std::string>& keys) {
  const Connection connection = Open(path);
  // Takes the write lock at the start. No wait is set here, so a lock held elsewhere fails at once
  // instead of stalling the frame.
  Execute(connection, "BEGIN IMMEDIATE");
  // The value column has no declared type, so SQLite keeps integers, floats and text as they were
  // bound, and Read can tell them apart.
  Execute(connection, "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value)");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    const bool kept = found != values.end();
    // A key that is missing from the values was deleted, and its statement has only the one place
    // to bind.
    const Statement change =
        Prepare(connection, kept ? "REPLACE INTO saved VALUES (?, ?)" : "DELETE FROM saved WHERE key = ?");
    Bind(change, 1, key);
    if (kept) std::visit([&](const auto& value) { Bind(change, 2, value); }, found->second);
    Step(change);
  }
  Execute(connection, "COMMIT");
}

}  // namespace

SavedValues::Map SaveFile::Load() {
  std::error_code ignored;
  if (!fs::exists(_path, ignored)) return {};
  try {
    return Read(_path);
  } catch (const SqlError& error) {
    LogError(fmt::format("Cannot read {}: {}", _path, error.what()));
    // Assumes the worst first; only a successful rename in SetAside lifts the ban on writing.
    _keepUntouched = true;
    if (error.IsDamage()) SetAside();
    if (_keepUntouched) LogError("The file is left as it is, and this run will not be saved");
    return {};
  }
}

void SaveFile::SetAside() {
  std::error_code error;
  std::string aside = _path + ".damaged";
  // Earlier copies are kept: if .damaged and .damaged-2 are taken, this one becomes .damaged-3.
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", _path, copy);
  fs::rename(_path, aside, error);
  if (error) return;
  _keepUntouched = false;
  LogWarning("The damaged file was set aside as " + aside);
}

bool SaveFile::Store(const SavedValues::Map& values, const std::set<std::string>& keys) {
  if (_keepUntouched) return false;
  try {
    std::error_code ignored;
    // A failure here needs no handling of its own, since opening the file then fails and is
    // reported below.
    fs::create_directories(fs::path(_path).parent_path(), ignored);
    Write(_path, values, keys);
    _failing = false;
  } catch (const SqlError& error) {
    // Logs only the first failure in a row; a success resets the flag.
    if (!std::exchange(_failing, true)) {
      LogError(fmt::format("Cannot save to {}: {}; will keep trying", _path, error.what()));
    }
  }
  return !_failing;
}

}  // namespace engine
