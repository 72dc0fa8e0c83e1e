#!/usr/bin/env bash
# Runs one test program of the sanitizer build. At exit the leak checker stops every thread and reads through
# memory from a tracer of its own; once in many hundred runs that tracer itself faults and the run ends with
# "LeakSanitizer has encountered a fatal error", though every test in it passed and nothing leaked. Such a run
# says nothing about the game, so it is played once more. Any other failure, a leak report among them, stands.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  "$@" >"$log" 2>&1
  status=$?
  cat "$log"
  if ((status == 0 || attempt == 2)) || ! grep -q '^==[0-9]*==LeakSanitizer has encountered a fatal error' "$log" ||
    grep -q '^\[  FAILED  \]\|ERROR: LeakSanitizer: detected memory leaks' "$log"; then
    exit "$status"
  fi
  echo "The leak checker's own tracer faulted after the run above; running it once more."
done
