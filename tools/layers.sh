#!/usr/bin/env bash
# Keeps the layers of the code pointing one way: the app stands on the scenes, the scenes on the game rules,
# the rules on the engine, and nothing reaches back up. Only the engine talks to the platform's libraries.
# Prints each include that breaks this and fails if there is one.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

broken=0
# Each layer, and the project folders it may not include from.
check() {
  local layer=$1 forbidden=$2
  local found
  found=$(grep -rnE "^#include \"($forbidden)/" "src/$layer" || true)
  if [[ -n $found ]]; then
    echo "src/$layer reaches up:"
    echo "$found"
    broken=1
  fi
}
check engine 'game|content|app'
check game 'content|app'
check content 'app'

platform=$(grep -rnE '^#include <(SDL|GL/|GLES|EGL|epoxy|glad|bullet/|btBullet|Bullet|LinearMath/|Detour|Recast|AL/|sqlite)' \
  src/game src/content || true)
if [[ -n $platform ]]; then
  echo "game or scene code includes a platform library:"
  echo "$platform"
  broken=1
fi

exit $broken
