#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for a bounded time, starting from its seed corpus. Fails when
# a run finds a crash, a hang, a broken check or a sanitizer report; the input is then kept as
# build-fuzz/findings/<target>/crash-... (or timeout-...) and its report is printed. Add it to
# tests/robustness/fuzz_findings/<target>/ as a regression case once it is fixed.
#   FUZZ_SECONDS  time per target (default 30)
#   FUZZ_TARGETS  the targets to run (default: all five)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-30}"
read -r -a targets <<<"${FUZZ_TARGETS:-data_file unit_table rule_filter unit_sort family_judge}"

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz

# Each target records the allocations of one input and frees what is left of them after it
# (fuzz/fuzz_support.h), so a leak report is real.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

passed=0
failed=0
for target in "${targets[@]}"; do
  work="build-fuzz/runs/$target"
  findings="build-fuzz/findings/$target"
  rm -rf "$work" && mkdir -p "$work/corpus" "$findings"
  dict=()
  [ -f "fuzz/dicts/$target.dict" ] && dict=(-dict="fuzz/dicts/$target.dict")
  # The first corpus directory receives what the run finds new; the seeds stay as committed.
  if "build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
      "$work/corpus" "fuzz/corpus/$target" >"$work/log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no crash, no hang"
    passed=$((passed + 1))
  else
    echo "fuzz $target: FAILED, the input is in $findings/" >&2
    grep -E "ERROR|broken property|SUMMARY|Test unit written|timeout" "$work/log" >&2 || tail -30 "$work/log" >&2
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
