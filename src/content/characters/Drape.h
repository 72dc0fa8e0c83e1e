// Once posed, what hangs free of a character is laid over her limbs rather than through them: where a swing
// or a clip brings an arm into her hair or a knee into her skirt, the locks and the cloth that it meets go
// round it.
#pragma once

#include <vector>

#include "content/Content.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace content {

// A hair, bound to the hair bones, keeps its loose locks out of her arms and, while she wears it, her
// satchel.
void KeepHairOut(SkinnedMeshRenderer& hair, const std::vector<Object*>& bones,
                 const SkinnedMeshRenderer* satchel);
// An outfit, bound to the whole skeleton, keeps its skirt, if it has one, out of her legs and her forearms.
void KeepSkirtOut(SkinnedMeshRenderer& outfit, const std::vector<Object*>& bones);

}  // namespace content
