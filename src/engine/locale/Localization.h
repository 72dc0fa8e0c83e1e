#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

struct Locale {
  std::string code;
  // The language's name for itself.
  std::string name;
};

// The languages, the one that is chosen, and the string tables in assets/locales/<code>/<table>.json.
// It is ready as soon as it exists, and the choice is remembered from run to run.
class Localization final : public Service {
 public:
  explicit Localization(Engine& engine);

  const std::vector<Locale>& Available() const { return _available; }
  int SelectedIndex() const { return _selected; }
  const std::string& SelectedCode() const { return _available[_selected].code; }
  // Both are false, and change nothing, for a locale that isn't on the list.
  bool Select(int index);
  bool Select(std::string_view code);

  // The text in the chosen language, else in the first language, else the entry's own name.
  const std::string& Get(std::string_view table, std::string_view entry);
  // Whether that language's table holds the entry; asking is not a mistake, so nothing is logged.
  bool Has(std::string_view code, std::string_view table, std::string_view entry);
  // The same for a given language, for scenes that hold their lines in several.
  const std::string& GetIn(std::string_view code, std::string_view table, std::string_view entry);
  // The entries `prefix`0, `prefix`1 and so on, for as long as that language has them.
  std::vector<std::string> GetLines(std::string_view code, std::string_view table, std::string_view prefix);

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  int IndexOf(std::string_view code) const;
  Table& TableOf(std::string_view code, std::string_view table);

  std::vector<Locale> _available;
  int _selected = 0;
  std::map<std::string, Table, std::less<>> _tables;
};

}  // namespace engine
