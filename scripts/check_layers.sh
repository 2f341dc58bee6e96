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
exit $status
