/*
 * Keeps the saved values in memory and writes changes out in batches. Getters read only _values;
 * Set and Delete also note the key in _changed, which Tick flushes after a short delay and the
 * destructor flushes at the end. Without a data folder there is no file, and values last only as
 * long as this object.
 */
#include "engine/storage/SavedValues.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/storage/SaveFile.h"

namespace engine {
namespace {

// Well under the second that a crash may cost, even when a slow frame comes on top.
constexpr double kFlushSeconds = 0.5;

}  // namespace

SavedValues::SavedValues(Engine& engine) : Service(engine) {
  if (engine.Config().dataDir.empty()) return;
  _file = std::make_unique<SaveFile>(engine.Config().dataDir + "/saves.db");
  _values = _file->Load();
}

SavedValues::~SavedValues() { Flush(); }

template <class T>
const T* SavedValues::Find(std::string_view key) const {
  const auto found = _values.find(key);
  // A value of another type counts as missing, so the getters fall back instead of converting.
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SavedValues::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float SavedValues::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string SavedValues::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int SavedValues::GetIndex(std::string_view key, std::size_t count, int fallback) const {
  const int index = GetInt(key, fallback);
  // With a count of 3, a stored 2 is returned and a stored 3 gives the fallback, which is itself
  // not checked.
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : fallback;
}

void SavedValues::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  // Setting the same value every frame therefore causes no writes.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

void SavedValues::Delete(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

void SavedValues::Tick(double realSeconds) {
  if (_changed.empty()) return;
  // Time counts only while something is pending, so the first change after a pause still waits to
  // be joined by others.
  _secondsPending += realSeconds;
  if (_secondsPending >= kFlushSeconds) Flush();
}

void SavedValues::Flush() {
  _secondsPending = 0;
  if (_changed.empty()) return;
  // After a failed write the keys stay, and Tick tries again once another half second has passed.
  if (!_file || _file->Store(_values, _changed)) _changed.clear();
}

}  // namespace engine
