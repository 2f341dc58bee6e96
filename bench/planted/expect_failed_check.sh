#!/usr/bin/env bash
# Runs a benchmark program once (one iteration of each benchmark) and passes only when the
# program fails with a check's message matching the pattern: a benchmark that measured
# nothing must not pass.
#   expect_failed_check.sh PROGRAM PATTERN [BENCHMARK ARGS...]
set -uo pipefail
program=$1 pattern=$2
shift 2
output=$("$program" --benchmark_min_time=0.000001 "$@" 2>&1)
status=$?
echo "$output"
if [ "$status" -eq 0 ]; then
  echo "expect_failed_check: $program exited 0, though its checks should have failed it"
  exit 1
fi
if ! grep -Eq "ERROR OCCURRED.*($pattern)" <<<"$output"; then
  echo "expect_failed_check: $program failed (exit $status), but no error matches \"$pattern\""
  exit 1
fi
echo "expect_failed_check: $program failed its checks, as it should"
