#pragma once

#include <string>
#include <string_view>

namespace engine {

class Engine;

// Something to show in a label: a literal text, or an entry of a string table that follows the language.
class Phrase {
 public:
  Phrase() = default;
  Phrase(std::string literal) : _text(std::move(literal)) {}
  Phrase(std::string_view literal) : _text(literal) {}
  Phrase(const char* literal) : _text(literal) {}

  const std::string& Resolve(Engine& engine) const;
  // The literal text or the entry's name: the same in every language.
  const std::string& Key() const { return _text; }

 private:
  friend Phrase Tr(std::string_view table, std::string_view entry);

  std::string _table;
  std::string _text;
};

Phrase Tr(std::string_view table, std::string_view entry);

}  // namespace engine
