#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

class TalkNpc;

// Makes a student of the school into the rival that the player built in the editor.
class CustomModeSchool final : public Component {
 public:
  void Start() override;

  // All three lists are in the editor's order.
  std::vector<Ref<Object>> _hairs;
  std::vector<TexturePtr> _faceTextures;
  std::vector<Ref<Object>> _customWaypoints;
  MaterialPtr _schoolCustomModeMat;
  int _hairInt = 0;
};

// Puts the typed lines of a greeting and a compliment into a conversation, which may have had none of its
// own: the custom characters have no lines in the game's tables.
void GiveCustomLines(TalkNpc& talk, const std::string& playerHi, const std::string& playerCompliment,
                     const std::string& npcHi, const std::string& npcCompliment);

}  // namespace game
