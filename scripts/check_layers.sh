#!/usr/bin/env bash
# The lower layers of the game code include nothing above them:
#   game/net/   nothing of game/ui/, game/replies/, game/stage/ or a feature folder;
#   game/data/  nothing of game/client/, game/net/, game/battle/ or any folder above those.
# What a lower layer needs from above is handed to it at set-up (game/layer_wiring.h, the
# game controller's hooks). Prints each include that points up and fails when there is one.
# The feature folders' own layers are checked in the block at the end.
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
# ---- Feature layers --------------------------------------------------------------------
# The feature folders stand in layers (game/README.md, "Feature layers"). Each row names the
# feature folders a folder may include; a folder always includes itself. Whatever a lower
# feature needs of a higher one it reaches through a small interface of its own, filled by
# the higher feature at set-up. Reports each include against the table and each cycle
# between feature folders (the includes' own graph, so a table that allows both ways shows).
declare -A may_include=(
  [lobby]=""
  [events]="lobby"
  [girls]="lobby events"
  [battle]="lobby events girls"
  [guild]="lobby events girls battle"
  [worldmap]="lobby events girls battle guild"
  [pvp]="lobby events girls battle guild worldmap"
  [items]="lobby events girls battle guild worldmap pvp"
  [shop]="lobby events girls battle guild worldmap pvp items"
)
feature_edges=""
for from in ${features//|/ }; do
  [ -d "$root/game/$from" ] || continue
  while IFS=: read -r file line text; do
    [ -n "$file" ] || continue
    to=$(sed -E 's#.*["<]game/([a-z]+)/.*#\1#' <<<"$text")
    [ "$to" = "$from" ] && continue
    rel="${file#"$root"/}"
    feature_edges+="$from $to"$'\n'
    if ! grep -qw -- "$to" <<<"${may_include[$from]}"; then
      echo "game/$from/ may not include game/$to/:"
      echo "$rel:$line:$text"
      status=1
    fi
  done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/($features)/" "$root/game/$from" \
             --include='*.h' --include='*.cpp' --include='*.inc')
done
# Two folders that include each other, then any longer loop (tsort names its folders).
if [ -n "$feature_edges" ]; then
  pairs=$(sort -u <<<"$feature_edges")
  two_way=0
  while read -r a b; do
    if [[ "$a" < "$b" ]] && grep -qx "$b $a" <<<"$pairs"; then
      echo "cycle between feature folders: game/$a/ and game/$b/ include each other"
      two_way=1
    fi
  done <<<"$pairs"
  if [ $two_way = 0 ] && ! loop=$(tsort <<<"$pairs" 2>&1 >/dev/null); then
    echo "cycle between feature folders:" $(grep -v 'input contains a loop' <<<"$loop" | sed 's/^tsort: //')
    two_way=1
  fi
  [ $two_way = 0 ] || status=1
fi

# ---- The controllers' machinery knows no feature ----
#   game/ui/ and game/client/  nothing of a feature folder: what the machinery needs of a
#                              feature reaches it through the registry (game/ui/process_button.h);
#   game/client/               nothing of game/ui/;
#   the controllers' forward and access headers and game/ui/process_button.h name no part and
#   include no feature header (a part says it is one in its own header).
# scripts/layers_pending.txt names the files still waiting to move into their feature or
# onto the registry (one path a line, `#` comments); the list only shrinks.
pending_file="$root/scripts/layers_pending.txt"
pending=$( [ -f "$pending_file" ] && sed 's/#.*//; s/[[:space:]]*$//; /^$/d' "$pending_file" )
check_machinery() {
  local folder="$1" above="$2" hits="" hit file
  [ -d "$root/game/$folder" ] || return 0
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file="${hit%%:*}"
    grep -qxF "$file" <<<"$pending" || hits+="$hit"$'\n'
  done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/($above)/" "$root/game/$folder" \
             --include='*.h' --include='*.cpp' --include='*.inc' | sed "s#^$root/##")
  if [ -n "$hits" ]; then
    echo "game/$folder/ includes what the machinery may not:"
    printf '%s' "$hits"
    status=1
  fi
}
check_machinery ui "$features"
check_machinery client "ui|$features"
# A pending line whose file has gone or includes nothing it may not any more is dropped.
while IFS= read -r file; do
  [ -n "$file" ] || continue
  if [ ! -f "$root/$file" ] ||
     ! grep -qE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/(ui|$features)/" "$root/$file" ||
     { [[ "$file" == game/ui/* ]] &&
       ! grep -qE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/($features)/" "$root/$file"; }; then
    echo "scripts/layers_pending.txt: $file waits for nothing any more; drop its line"
    status=1
  fi
done <<<"$pending"
for shared in game/ui/process_button_fwd.h game/ui/process_button_access.h game/ui/process_button.h \
              game/net/game_manager_fwd.h game/net/game_manager_access.h; do
  [ -f "$root/$shared" ] || continue
  hits=$(grep -nE "\b(ProcessButton|GameManager)[A-Za-z0-9_]+Part\b|^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]game/($features)/" \
           "$root/$shared" | sed "s#^#$shared:#")
  if [ -n "$hits" ]; then
    echo "$shared names a part or a feature:"
    echo "$hits"
    status=1
  fi
done
exit $status
