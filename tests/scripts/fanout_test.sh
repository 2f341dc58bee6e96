#!/usr/bin/env bash
# The controllers' shared and part headers reach no more sources than their ceilings in this
# build (scripts/check_fanout.py over its dependency log), and the check catches a header
# that grew past its ceiling and a ceiling line that names no checked header.
# usage: fanout_test.sh SOURCE_ROOT BUILD_DIR   (exit 77: the build has no dependency log)
set -uo pipefail
root="$1" build="$2"
python3 "$root/scripts/check_fanout.py" "$root" "$build"
rc=$?
[ "$rc" -eq 77 ] && exit 77
[ "$rc" -eq 0 ] || { echo "a header reaches more sources than its ceiling"; exit 1; }

plant=$(mktemp -d)
trap 'rm -rf "$plant"' EXIT
mkdir -p "$plant/src/game/lobby" "$plant/src/game/ui" "$plant/src/scripts" "$plant/build"
part=game/lobby/process_button_planted_part.h
own=game/ui/process_button_planted_part.h
touch "$plant/src/$part" "$plant/src/$own"
deps() {  # objects, then the header each reads
  local n="$1" header="$2" i
  for ((i = 0; i < n; i++)); do
    printf 'o%d.o: #deps 1, deps mtime 1 (VALID)\n    %s\n\n' "$i" "$plant/src/$header"
  done >"$plant/deps"
}
run() { python3 "$root/scripts/check_fanout.py" "$plant/src" "$plant/build" --deps "$plant/deps"; }
deps 25 "$part"
run >/dev/null || { echo "a part header read by 25 sources was refused"; exit 1; }
deps 26 "$part"
out=$(run) && { echo "a part header read by 26 sources passed"; exit 1; }
grep -q "^$part: 26 sources" <<<"$out" || { echo "the grown header is not named: $out"; exit 1; }
deps 26 "$own"
run >/dev/null || { echo "the machinery's own part header was held to the feature ceiling"; exit 1; }
deps 81 game/net/game_manager_fwd.h
mkdir -p "$plant/src/game/net" && touch "$plant/src/game/net/game_manager_fwd.h"
run >/dev/null && { echo "a forward header read by 81 sources passed"; exit 1; }
deps 30 "$part"
echo "30 $part" >"$plant/src/scripts/fanout_ceilings.txt"
run >/dev/null || { echo "a raised ceiling was not taken"; exit 1; }
echo "30 game/lobby/no_such_part.h" >"$plant/src/scripts/fanout_ceilings.txt"
run >/dev/null && { echo "a ceiling for no checked header passed"; exit 1; }
rm "$plant/src/scripts/fanout_ceilings.txt"
settings=game/net/game_manager_planted_settings_part.h
touch "$plant/src/$settings"
deps 26 "$settings"
run >/dev/null || { echo "a game/net part outside the settings was held to the feature ceiling"; exit 1; }
echo "#include \"$settings\"" >"$plant/src/game/net/game_manager_settings_parts.h"
out=$(run) && { echo "a settings part read by 26 sources passed"; exit 1; }
grep -q "^$settings: 26 sources" <<<"$out" || { echo "the grown settings part is not named: $out"; exit 1; }
rm "$plant/src/game/net/game_manager_settings_parts.h"
state=game/lobby/planted_state.h
touch "$plant/src/$state"
echo "40 $state" >"$plant/src/scripts/fanout_held.txt"
deps 40 "$state"
run >/dev/null || { echo "a held header at its line was refused"; exit 1; }
deps 41 "$state"
out=$(run) && { echo "a held header read past its line passed"; exit 1; }
grep -q "^$state: 41 sources" <<<"$out" || { echo "the grown held header is not named: $out"; exit 1; }
echo "40 game/lobby/no_such_state.h" >"$plant/src/scripts/fanout_held.txt"
run >/dev/null && { echo "a held line for no header passed"; exit 1; }
echo ok
