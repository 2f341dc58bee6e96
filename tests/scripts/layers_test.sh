#!/usr/bin/env bash
# The layer check passes on the tree and catches an include that points up, in either lower
# layer, in a header or a source.
set -euo pipefail
cd "$1"
bash scripts/check_layers.sh . || { echo "the tree has includes that point up"; exit 1; }
plant=$(mktemp -d)
trap 'rm -rf "$plant"' EXIT
check_plant() {  # file, include line
  rm -rf "${plant:?}/game"
  mkdir -p "$plant/game/net" "$plant/game/data" "$(dirname "$plant/$1")"
  printf '#pragma once\n\n%s\n' "$2" >"$plant/$1"
  if out=$(bash scripts/check_layers.sh "$plant"); then echo "missed: $1 with $2"; exit 1; fi
  grep -q "^$1:3:" <<<"$out" || { echo "no line named for $1: $out"; exit 1; }
}
check_plant game/net/planted.cpp '#include "game/ui/process_button.h"'
check_plant game/net/header/planted.h '#include "game/pvp/game_manager_pvp_part.h"'
check_plant game/data/planted.cpp '#include "game/client/text_manager.h"'
check_plant game/data/combat/planted.h '  #  include <game/battle/boss/battlefield_mystery_dungeon.h>'
check_plant game/data/planted.h '#include "game/net/reply_text.h"'
# Includes within a layer and from below stay allowed.
rm -rf "${plant:?}/game"
mkdir -p "$plant/game/net" "$plant/game/data"
printf '#include "game/net/reply_text.h"\n#include "game/data/playerinfo.h"\n#include "engine/core/log.h"\n' \
  >"$plant/game/net/fine.cpp"
bash scripts/check_layers.sh "$plant" || { echo "an allowed include was refused"; exit 1; }
echo ok
