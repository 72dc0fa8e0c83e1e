/*
 * Keeps the state and its two marks in step; the state is stored before `onChange` runs, so a
 * callback already reads the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace engine {

void Toggle::SetOn(bool on) {
  const bool changed = on != _on;
  SetOnSilently(on);
  if (changed && onChange) onChange(on);
}

void Toggle::SetOnSilently(bool on) {
  _on = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

}  // namespace engine
