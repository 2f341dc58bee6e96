#!/usr/bin/env bash
# Two `make` runs in one build folder: the second says that it waits and starts its build
# only once the first is done. Runs the repository's Makefile in a scratch folder with a
# stand-in `cmake` that logs when each build starts and ends.
set -euo pipefail
# A make that runs this test (make asan-test) hands its variables down; these makes are
# the scratch folder's own, on the default preset.
unset MAKEFLAGS MFLAGS MAKELEVEL PRESET JOBS ARGS
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin"
cp "$src/Makefile" "$work/"
printf '#!/bin/sh\nexit 0\n' >"$work/scripts/deps.sh"
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
[ "$1" = --build ] || exit 0
echo "start $$" >>"$LOG"
sleep 1
echo "end $$" >>"$LOG"
STUB
chmod +x "$work/bin/cmake"
export LOG="$work/log" PATH="$work/bin:$PATH"
cd "$work"
make --no-print-directory build >"$work/first.out" 2>&1 &
first=$!
sleep 0.3
make --no-print-directory build >"$work/second.out" 2>&1
wait "$first"
# The builds do not overlap: start, end, start, end.
pattern=$(cut -d' ' -f1 "$work/log" | tr '\n' ' ')
if [ "$pattern" != "start end start end " ]; then
  echo "the two builds overlapped: $pattern"; cat "$work/log"; exit 1
fi
if ! grep -q "another make is using build/debug; waiting" "$work/second.out"; then
  echo "the second make did not say that it waits:"; cat "$work/second.out"; exit 1
fi
echo ok
