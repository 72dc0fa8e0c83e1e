#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// The hint line of the school: in the rivals' chapters, what to do next about the rival, in the player's
// language. After school, or in a language without hints, it keeps the scene's own line.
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
  // The hints of the scene's language from one chapter's three, or none.
  const std::vector<std::string>* InLocale(const std::vector<std::string>& en,
                                           const std::vector<std::string>& ptBr,
                                           const std::vector<std::string>& es) const;
  void Show(const std::vector<std::string>* hints, int index);
};

}  // namespace game
