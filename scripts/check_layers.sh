#!/usr/bin/env bash
# The lower layers of the game code include nothing above them:
#   game/net/   nothing of game/ui/, game/replies/, game/stage/ or a feature folder;
#   game/data/  nothing of game/client/, game/net/, game/battle/ or any folder above those.
# What a lower layer needs from above is handed to it at set-up (game/layer_wiring.h, the
# game controller's hooks). Prints each include that points up and fails when there is one.
# usage: check_layers.sh [ROOT]   (ROOT: the source tree, default the current folder)
set -uo pipefail
root="${1:-.}"
features="lobby|girls|items|shop|events|guild|worldmap|pvp|battle"
status=0
check() {
  local folder="$1" above="$2" hits
  [ -d "$root/game/$folder" ] || return 0
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/($above)/" "$root/game/$folder" \
           --include='*.h' --include='*.cpp' --include='*.inc' | sed "s#^$root/##")
  if [ -n "$hits" ]; then
    echo "game/$folder/ includes from above it:"
    echo "$hits"
    status=1
  fi
}
check net "ui|replies|stage|$features"
check data "client|net|ui|replies|stage|$features"
exit $status
