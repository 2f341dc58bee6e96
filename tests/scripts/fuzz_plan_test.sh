#!/usr/bin/env bash
# The fuzz run's plan: JOBS caps how many targets run at once, a bad JOBS is refused, and
# reply_body may grow to inputs of many records.
set -euo pipefail
cd "$1"
plan=$(FUZZ_PLAN=1 JOBS=3 FUZZ_TARGETS="reply_body json" bash scripts/fuzz.sh)
grep -q "^fuzz: 2 targets, 3 at a time" <<<"$plan" || { echo "no job count in: $plan"; exit 1; }
grep -q "fuzz_reply_body .*-max_len=65536" <<<"$plan" || { echo "reply_body has no -max_len: $plan"; exit 1; }
if grep -q "fuzz_json .*-max_len" <<<"$plan"; then echo "json got a -max_len: $plan"; exit 1; fi
if FUZZ_PLAN=1 JOBS=many bash scripts/fuzz.sh >/dev/null 2>&1; then echo "JOBS=many was taken"; exit 1; fi
echo ok
