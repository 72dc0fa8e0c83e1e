// The interstitial of a scene, beside the warning that comes up on a phone when its ads cannot be reached.
#pragma once

#include "content/Content.h"

namespace game {
class InterstitialAds;
}

namespace content::ui {

Ref<game::InterstitialAds> AddInterstitialWithWarning(Scene& scene, Object& canvas);

}  // namespace content::ui
