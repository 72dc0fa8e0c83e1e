#!/usr/bin/env bash
# Starts the game itself, as ./run does, in a real window on the X display, and plays the way a new player
# starts: the display settings, the warning, the main menu. Then it starts the school and walks her forward.
# Each run must open its window, reach its scene, stay alive, and close cleanly when the window manager asks.
# Usage: real-window.sh PATH-TO-GAME. Skipped (exit 77) without a display or xdotool.
set -uo pipefail
game=$1
command -v xdotool >/dev/null || exit 77
# A display of its own, so that no other test's window takes the pointer or the keys.
if [[ -z ${REAL_WINDOW_DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
  REAL_WINDOW_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
[[ -n ${DISPLAY:-} ]] || exit 77

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  grep -v '^ALSA\|^AL lib' "$folder/log" >&2
  failed=1
}

# start ARGUMENTS...: the game in the background, logging its scenes, and its window once it is shown.
start() {
  : >"$folder/log"
  VANTREL_LOG=debug "$game" --data-dir "$folder/data" "$@" 2>"$folder/log" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -1)
  [[ -n $window ]] || fail "no window opened for $*"
  # Keys and clicks go to the window under the pointer when nothing manages the windows.
  xdotool mousemove --window "$window" 640 360
}

# reached SCENE: waits up to 20 s until the game says that it began.
reached() {
  for _ in $(seq 200); do
    grep -q "Scene $1 begins" "$folder/log" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "never reached $1"
  return 1
}

# stop: asks the game to close, as the window's close button does, and wants a clean exit.
stop() {
  if ! kill -0 "$pid" 2>/dev/null; then
    fail "the game died"
    return
  fi
  kill -TERM "$pid"
  wait "$pid" || fail "exit code $? on closing"
  if grep -Eq '^[0-9:]+ (error|critical):' "$folder/log"; then fail "errors in the log"; fi
}

start --size 1280x720
if reached StartScreen; then
  sleep 1
  xdotool mousemove --window "$window" 640 514 click 1 # the display settings' "Continue"
  sleep 1
  xdotool key --window "$window" e # the warning: "Press E to continue"
  reached MainMenu
  sleep 2
fi
stop

start --size 1280x720 --scene School
if reached School; then
  xdotool keydown --window "$window" w
  sleep 2
  xdotool keyup --window "$window" w
fi
stop

exit $failed
