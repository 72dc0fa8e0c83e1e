#!/usr/bin/env bash
# Takes the README's screenshots with the playtest driver, from a build in ./build, and shrinks them to 800
# pixels wide with 256 colours.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
shots=$(mktemp -d)
# The morning: the students walk in under the cherry trees, and the wall clock reads eight. Then two classes
# at her desk, and the evening on the boardwalk.
build/vantrel-playtest --data-dir "$shots" --scene School --size 1280x720 >/dev/null <<COMMANDS
wait 2.5
mouse 150 190
wait 0.6
shot $shots/morning.png
goto Desk
key E down
wait 0.2
key E up
wait 8
key E down
wait 0.2
key E up
wait 8
place Player 37.2 0 -16 10
wait 1
mouse 1270 -150
wait 1.3
shot $shots/evening.png
COMMANDS
for time in morning evening; do convert "$shots/$time.png" -resize 800x -colors 256 "PNG8:docs/school-$time.png"; done
rm -r "$shots"
