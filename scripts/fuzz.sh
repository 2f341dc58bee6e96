#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs every fuzz target at
# once for a bounded time from its seeds: fuzz/corpus/<target>/ and the seeds fuzz_seeds
# writes, with fuzz/<target>.dict when there is one. Exits non-zero when a target finds a
# crash, a hang, a leak or a sanitizer report.
#   FUZZ_SECONDS   time per target (default 15)
#   FUZZ_TARGETS   targets to run, blank-separated (default: all)
#   FUZZ_KEEP=1    keep the corpus a run grew (build/fuzz/work/<target>/) for the next run
#   JOBS=N         targets run at once (default: all), as `make JOBS=N` takes it
#   FUZZ_PLAN=1    print each target's command line instead of building and running
# A target whose fuzz/crashes/<target>/ holds an input is a known, unfixed fault: it is
# skipped unless named in FUZZ_TARGETS.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-15}
build=build/fuzz

plan=${FUZZ_PLAN:-0}
jobs=${JOBS:-0}
if ! [[ "$jobs" =~ ^[0-9]+$ ]]; then
  echo "fuzz: JOBS needs a whole number, not $jobs" >&2
  exit 2
fi
# The longest input a target may grow to; libFuzzer's own guess comes from the seeds,
# which keeps reply bodies to a record or two.
declare -A max_len=([reply_body]=65536)

if [ "$plan" != 1 ]; then
  bash scripts/deps.sh fuzz
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target fuzz_all ${JOBS:+-j "$JOBS"}
  rm -rf "$build/seeds" "$build/logs" "$build/artifacts"
  "$build/fuzz/fuzz_seeds" "$build/seeds"
fi

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  # One target per source file in fuzz/ (fuzz/CMakeLists.txt), not stale binaries.
  for src in fuzz/*.cpp; do
    t=$(basename "$src" .cpp)
    [ "$t" = seeds ] && continue
    if [ -n "$(ls -A "fuzz/crashes/$t" 2>/dev/null)" ]; then
      echo "fuzz: $t skipped, known fault in fuzz/crashes/$t/"
      continue
    fi
    targets+=("$t")
  done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
[ "$jobs" = 0 ] && jobs=${#targets[@]}
echo "fuzz: ${#targets[@]} targets, $jobs at a time, ${seconds} s each"
declare -A pids status
running=0
for t in "${targets[@]}"; do
  work="$build/work/$t"
  dirs=("$work")
  for d in "fuzz/corpus/$t" "$build/seeds/$t"; do [ -d "$d" ] || [ "$plan" = 1 ] && dirs+=("$d"); done
  opts=()
  [ -f "fuzz/$t.dict" ] && opts+=("-dict=fuzz/$t.dict")
  [ -n "${max_len[$t]:-}" ] && opts+=("-max_len=${max_len[$t]}")
  cmd=("$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" "${opts[@]}" "${dirs[@]}")
  if [ "$plan" = 1 ]; then
    echo "${cmd[*]}"
    continue
  fi
  # At most $jobs at once: wait for one to end before starting the next.
  if [ "$running" -ge "$jobs" ]; then
    # The status of a target reaped here is kept for the report below.
    if wait -n -p ended; then status[$ended]=0; else status[$ended]=$?; fi
    running=$((running - 1))
  fi
  [ "${FUZZ_KEEP:-0}" = 1 ] || rm -rf "$work"
  mkdir -p "$work" "$build/logs" "$build/artifacts/$t"
  "${cmd[@]}" >"$build/logs/$t.log" 2>&1 &
  pids[$t]=$!
  running=$((running + 1))
done
[ "$plan" = 1 ] && exit 0

failed=0
for t in "${targets[@]}"; do
  pid=${pids[$t]}
  if [ -z "${status[$pid]:-}" ]; then
    if wait "$pid"; then status[$pid]=0; else status[$pid]=$?; fi
  fi
  if [ "${status[$pid]}" = 0 ]; then
    echo "fuzz: $t ok ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$') runs)"
  else
    failed=1
    echo "fuzz: $t FAILED; log $build/logs/$t.log, input in $build/artifacts/$t/"
    tail -n 40 "$build/logs/$t.log"
  fi
done
exit $failed
