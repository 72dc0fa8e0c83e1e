// What people do on the spot: talking, feeling, waiting.
#pragma once

#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

namespace content::clips {

const std::vector<ClipPtr>& AllGestures();
// The gesture must exist.
const ClipPtr& Gesture(std::string_view name);

// Three manners of chatting with friends: telling, listening and laughing along.
const std::vector<ClipPtr>& Chats();

}  // namespace content::clips
