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
# The machinery knows no feature: game/ui/ and game/client/ include no feature folder,
# game/client/ nothing of game/ui/, and the shared controller headers name no part.
check_plant game/ui/planted.cpp '#include "game/lobby/process_button_lobby_part.h"'
check_plant game/client/title/planted.h '#include "game/ui/process_button_core_part.h"'
check_plant game/client/planted.cpp '#include "game/shop/in_app_manager.h"'
check_plant game/ui/process_button_access.h '#include "game/events/process_button_events_part.h"'
check_plant game/net/game_manager_access.h 'class GameManagerLobbyPart;'
check_plant game/ui/process_button.h 'template <> inline constexpr bool kIsProcessButtonPart<ProcessButtonShopPart> = true;'
# A pending file is let through; one that waits for nothing any more is refused.
rm -rf "${plant:?}/game"
mkdir -p "$plant/game/ui" "$plant/scripts"
printf '#include "game/lobby/process_button_lobby_part.h"\n' >"$plant/game/ui/moving.cpp"
echo "game/ui/moving.cpp" >"$plant/scripts/layers_pending.txt"
bash scripts/check_layers.sh "$plant" >/dev/null || { echo "a pending file was refused"; exit 1; }
printf '#include "game/ui/process_button_core_part.h"\n' >"$plant/game/ui/moving.cpp"
if bash scripts/check_layers.sh "$plant" >/dev/null; then echo "a stale pending line passed"; exit 1; fi
rm -rf "${plant:?}/scripts"
# Includes within a layer and from below stay allowed.
rm -rf "${plant:?}/game"
mkdir -p "$plant/game/net" "$plant/game/data"
printf '#include "game/net/reply_text.h"\n#include "game/data/playerinfo.h"\n#include "engine/core/log.h"\n' \
  >"$plant/game/net/fine.cpp"
bash scripts/check_layers.sh "$plant" || { echo "an allowed include was refused"; exit 1; }
# The feature folders: an include against the layer table is named by its line, two folders
# that include each other and a longer loop are named as cycles.
plant_features() {  # file:include ... ; prints the check's output, fails when the check passes
  rm -rf "${plant:?}/game"
  local spec
  for spec in "$@"; do
    mkdir -p "$(dirname "$plant/${spec%%:*}")"
    printf '#pragma once\n\n%s\n' "${spec#*:}" >>"$plant/${spec%%:*}"
  done
  if out=$(bash scripts/check_layers.sh "$plant"); then echo "missed: $*"; exit 1; fi
  echo "$out"
}
out=$(plant_features 'game/lobby/planted.cpp:#include "game/shop/process_button_shop_part.h"')
grep -q '^game/lobby/planted.cpp:3:' <<<"$out" || { echo "no line named: $out"; exit 1; }
out=$(plant_features 'game/battle/boss/planted.h:  # include <game/pvp/process_button_pvp_part.h>')
grep -q '^game/battle/boss/planted.h:3:' <<<"$out" || { echo "no line named: $out"; exit 1; }
out=$(plant_features 'game/worldmap/a.cpp:#include "game/shop/b.h"' 'game/shop/c.cpp:#include "game/worldmap/d.h"')
grep -q 'cycle between feature folders: game/shop/ and game/worldmap/' <<<"$out" || { echo "no cycle: $out"; exit 1; }
out=$(plant_features 'game/lobby/a.cpp:#include "game/shop/b.h"' 'game/shop/c.cpp:#include "game/events/d.h"' \
        'game/events/e.cpp:#include "game/lobby/f.h"')
grep -q 'cycle between feature folders: .*events.*lobby.*shop' <<<"$out" || { echo "no loop: $out"; exit 1; }
# A higher feature includes a lower one, and a feature its own folder.
rm -rf "${plant:?}/game"
mkdir -p "$plant/game/shop" "$plant/game/lobby"
printf '#include "game/lobby/menu_screen_kit.h"\n#include "game/shop/shop_kit.h"\n#include "game/ui/process_button_access.h"\n' \
  >"$plant/game/shop/fine.cpp"
printf '#include "game/lobby/lobby_windows.h"\n' >"$plant/game/lobby/fine.cpp"
bash scripts/check_layers.sh "$plant" || { echo "an allowed feature include was refused"; exit 1; }
echo ok
