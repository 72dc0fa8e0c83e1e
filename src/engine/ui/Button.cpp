#include "engine/ui/Button.h"

namespace engine {

void Button::OnClick() {
  // A copy, since the handler may give the button another.
  if (const auto handler = onClick) handler();
}

}  // namespace engine
