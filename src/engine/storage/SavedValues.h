#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

class SaveFile;

// Ints, floats and strings that last from run to run. They live in memory, so reading, or writing a value
// that is already there, costs no I/O; what has changed reaches the disk within a second.
class SavedValues final : public Service {
 public:
  using Value = std::variant<int, float, std::string>;
  using Map = std::map<std::string, Value, std::less<>>;

  explicit SavedValues(Engine& engine);
  ~SavedValues() override;

  bool Has(std::string_view key) const { return _values.contains(key); }
  // A key that is missing, or holds another type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // A position in a list of `count` entries. One outside the list reads as the fallback too.
  int GetIndex(std::string_view key, std::size_t count, int fallback = 0) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Delete(std::string_view key);

  const Map& All() const { return _values; }

  // Writes the changes when they are due.
  void Tick(double realSeconds);
  // Writes them now. After a failure they stay pending and are tried again.
  void Flush();

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  Map _values;
  std::set<std::string> _changed;
  double _secondsPending = 0;
  std::unique_ptr<SaveFile> _file;
};

}  // namespace engine
