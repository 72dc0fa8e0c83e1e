/*
 * Looks a table entry up afresh at each Resolve and keeps no result; without a table the text
 * itself is returned.
 */
#include "engine/ui/Phrase.h"

#include "engine/core/Engine.h"
#include "engine/locale/Localization.h"

namespace engine {

const std::string& Phrase::Resolve(Engine& engine) const {
  return _table.empty() ? _text : engine.Use<Localization>().Get(_table, _text);
}

Phrase Tr(std::string_view table, std::string_view entry) {
  Phrase phrase{entry};
  phrase._table = table;
  return phrase;
}

}  // namespace engine
