#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// The hint line of the school: in the rivals' chapters, what to do next about the rival, in the player's
// language, or in English where it has none. After school it keeps the scene's own line.
class ChapterHelpText final : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<Label> Text;
  std::string defaultText;
  std::string currentLocale;
  // Before class, at lunch, and at lunch once Rina's diary is read.
  std::vector<std::string> SakuraTextsToShow, SakuraTextsToShowPtBr, SakuraTextsToShowEs;
  // By how far Dav's lunch has gone, 0 to 5.
  std::vector<std::string> DavTextsToShow, DavTextsToShowPtBr, DavTextsToShowEs;
  // By how far Arisu's lunch has gone, 0 to 3.
  std::vector<std::string> ArisuTextsToShow, ArisuTextsToShowPtBr, ArisuTextsToShowEs;

 private:
  // Hint `index` of one chapter's three lists, in the scene's language.
  void Show(const std::vector<std::string>& en, const std::vector<std::string>& ptBr,
            const std::vector<std::string>& es, int index);
};

}  // namespace game
