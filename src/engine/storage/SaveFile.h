#pragma once

#include <set>
#include <string>

#include "engine/storage/SavedValues.h"

namespace engine {

// The SQLite file behind the saved values. Every write is one transaction, so a crash or a full disk leaves
// the earlier data whole.
class SaveFile {
 public:
  explicit SaveFile(std::string path) : _path(std::move(path)) {}

  // A damaged file is set aside under another name, and reads as empty.
  SavedValues::Map Load();
  // Writes the given keys, removing those that `values` no longer holds. False when it could not.
  bool Store(const SavedValues::Map& values, const std::set<std::string>& keys);

 private:
  void SetAside();

  std::string _path;
  // Progress that is there but could not be read must not be overwritten with a new game's defaults.
  bool _keepUntouched = false;
  bool _failing = false;
};

}  // namespace engine
