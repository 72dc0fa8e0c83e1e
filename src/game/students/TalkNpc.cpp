#include "game/students/TalkNpc.h"

namespace game {

void TalkNpc::Start() {}

void TalkNpc::Update() {}

void TalkNpc::OnDestroy() {}

void TalkNpc::StartTalkVoid() {}

void TalkNpc::SenteneChoose(std::string_view) {}

}  // namespace game
