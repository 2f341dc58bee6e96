#!/usr/bin/env bash
# Runs every test program of a built preset (default debug) whole, in a shuffled order and
# twice over (--gtest_shuffle --gtest_repeat=2), several programs at once. A test that
# leans on what another test left behind, or on running first, fails here even when it
# passes alone under ctest. Exits non-zero when a program fails; its log names the seed
# (--gtest_random_seed=N replays that order).
#   PRESET   the build preset whose programs run (default debug)
#   JOBS     programs at once (default 8)
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-debug}
jobs=${JOBS:-8}
dir=build/$preset/tests
logs=build/$preset/shuffled
rm -rf "$logs"
mkdir -p "$logs"

programs=()
for p in "$dir"/test_*; do
  [ -f "$p" ] && [ -x "$p" ] && programs+=("$p")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "shuffled: no test programs under $dir (build the $preset preset first)"
  exit 1
fi

run_one() {
  local program=$1 logs=$2
  local name
  name=$(basename "$program")
  if "$program" --gtest_shuffle --gtest_repeat=2 >"$logs/$name.log" 2>&1; then
    echo "shuffled: $name ok"
  else
    echo "shuffled: $name FAILED; log $logs/$name.log"
    grep -E '^Note: Randomizing tests|^\[  FAILED  \]' "$logs/$name.log" | sort -u | head -n 20
    return 1
  fi
}
export -f run_one

printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$logs"
