// How much of herself she still has, as a percentage under the clock.
#pragma once

#include "content/widgets/Widgets.h"

namespace content::ui {

// The label is for the rules to write into.
Label& AddSanityMeter(Object& parent);

}  // namespace content::ui
