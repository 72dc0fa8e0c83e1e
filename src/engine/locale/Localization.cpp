/*
 * Reads the list of languages once and serves texts from string tables that are loaded when first
 * asked for and then kept. A lookup goes from the requested language to the first on the list, and
 * then to the entry's own name. Nothing is removed from the tables, so the references handed out
 * stay valid as long as this object lives.
 */
#include "engine/locale/Localization.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SavedValues.h"

namespace engine {
namespace {

constexpr std::string_view kSavedKey = "Locale";

}  // namespace

Localization::Localization(Engine& engine) : Service(engine) {
  for (const auto& locale : nlohmann::json::parse(ReadAsset("locales/locales.json"))) {
    _available.push_back({locale.at("code"), locale.at("name")});
  }
  // No saved code, or one no longer listed, gives -1 and so selects the first language.
  _selected = std::max(0, IndexOf(engine.Use<SavedValues>().GetString(kSavedKey)));
}

int Localization::IndexOf(std::string_view code) const {
  const auto found = std::ranges::find(_available, code, &Locale::code);
  return found == _available.end() ? -1 : static_cast<int>(found - _available.begin());
}

bool Localization::Select(int index) {
  if (index < 0 || index >= std::ssize(_available)) return false;
  _selected = index;
  // Saves the code rather than the index, so the choice survives a reordered list. _selected has
  // to be set first, because SelectedCode reads it.
  GetEngine().Use<SavedValues>().SetString(kSavedKey, SelectedCode());
  return true;
}

bool Localization::Select(std::string_view code) { return Select(IndexOf(code)); }

const std::string& Localization::Get(std::string_view table, std::string_view entry) {
  return GetIn(SelectedCode(), table, entry);
}

bool Localization::Has(std::string_view code, std::string_view table, std::string_view entry) {
  return TableOf(code, table).contains(entry);
}

const std::string& Localization::GetIn(std::string_view code, std::string_view table,
                                       std::string_view entry) {
  const Table& own = TableOf(code, table);
  if (const auto found = own.find(entry); found != own.end()) return found->second;
  // Adds the name as its own text if the first language lacks it too, so the warning comes once
  // per entry.
  const auto [fallback, missing] = TableOf(_available.front().code, table).emplace(entry, entry);
  if (missing) LogWarning(fmt::format("The table {} has no entry \"{}\"", table, entry));
  return fallback->second;
}

std::vector<std::string> Localization::GetLines(std::string_view code, std::string_view table,
                                                std::string_view prefix) {
  const Table& own = TableOf(code, table);
  std::vector<std::string> lines;
  while (true) {
    // The count so far is the next number, so a gap ends the list: with 0, 1 and 3 present, two
    // lines come back.
    const auto found = own.find(fmt::format("{}{}", prefix, lines.size()));
    if (found == own.end()) return lines;
    lines.push_back(found->second);
  }
}

Localization::Table& Localization::TableOf(std::string_view code, std::string_view table) {
  const auto [cached, isNew] = _tables.try_emplace(fmt::format("locales/{}/{}.json", code, table));
  if (isNew) {
    // A file that can't be opened leaves an empty table in the cache, and isn't tried again.
    if (std::ifstream file{AssetPath(cached->first)}) nlohmann::json::parse(file).get_to(cached->second);
  }
  return cached->second;
}

}  // namespace engine
