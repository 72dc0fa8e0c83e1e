#!/usr/bin/env bash
# Takes the README's screenshots with the playtest driver, from a build in ./build, and shrinks them to 800
# pixels wide with 256 colours.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
shots=$(mktemp -d)
# The main menu on the school's roof, with the three rivals and the new girl.
build/vantrel-playtest --data-dir "$shots" --scene MainMenu --size 1280x720 >/dev/null <<COMMANDS
wait 3
shot $shots/menu.png
COMMANDS
# Killer Rush at the entrance, a few seconds into a match.
build/vantrel-playtest --data-dir "$shots" --scene KillerRush --size 1280x720 >/dev/null <<COMMANDS
wait 1
click EntranceMap
click StartMatch
wait 4
shot $shots/rush.png
COMMANDS
# The morning: the students walk in under the cherry trees, and the wall clock reads eight. Then two classes
# at her desk, and the evening on the boardwalk.
build/vantrel-playtest --data-dir "$shots" --scene School --size 1280x720 >/dev/null <<COMMANDS
wait 3.5
mouse 150 190
wait 0.6
shot $shots/morning.png
goto Desk
key E down
wait 0.2
key E up
wait 8
click CloseAd
wait 3.5
key E down
wait 0.2
key E up
wait 8
click CloseAd
place Player 37.2 0 -16 10
wait 3.5
mouse 1270 -150
wait 1.3
shot $shots/evening.png
COMMANDS
for time in morning evening; do convert "$shots/$time.png" -resize 800x -colors 256 "PNG8:docs/school-$time.png"; done
for screen in menu rush; do convert "$shots/$screen.png" -resize 800x -colors 256 "PNG8:docs/$screen.png"; done
rm -r "$shots"
