/*
 * Lets mkdtemp replace the trailing Xs in place, so that _path ends up naming the real folder.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "vantrel-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A failure goes into the error code, as a destructor must not throw.
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
