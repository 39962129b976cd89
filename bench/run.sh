#!/usr/bin/env bash
# The scale benchmark: builds the tools (Release), makes a board of N parts and one of 4N parts
# (P pins each), runs every tool on both, each run right after a `cp` of the same data file,
# and prints the growth from N to 4N, the time against `cp` and the peak memory against the
# data file. The table also goes to bench/results.md. Exits with 1 when a target is missed:
# time(4N)/time(N) <= 4.5, time <= 100 x cp, peak memory <= 10 x data file.
#
# A figure is the median over the rounds of the fastest of a round's tries. On a shared
# virtual machine a process's memory may be up to half slower than the last one's, whatever
# it runs (a host effect that the guest cannot see or steer); a large board touches memory
# more and is hit more often, so plain medians measure the host as much as the tool. The
# medians of all runs are shown beside, so the table hides nothing.
#
#   bench/run.sh [N] [P] [rounds] [tries]   defaults: 2500 parts, 8 pins, 9 rounds, 3 tries
#   CORVANE_BENCH_BUILD=dir          build directory (default build-bench-run); the boards and
#                                    every output go below it
#   CORVANE_BENCH_CLOCK=cpu|wall     what a second is (default cpu: the processor time of the
#                                    process, user and system, which other work on a shared
#                                    machine disturbs far less than the wall clock)
set -euo pipefail
cd "$(dirname "$0")/.."

parts=${1:-2500}
pins=${2:-8}
rounds=${3:-9}
tries=${4:-3}
build=${CORVANE_BENCH_BUILD:-build-bench-run}
clock=${CORVANE_BENCH_CLOCK:-cpu}
if [ "$clock" != cpu ] && [ "$clock" != wall ]; then
  echo "CORVANE_BENCH_CLOCK is cpu or wall" >&2
  exit 2
fi

scripts/install_packages.sh cmake ninja-build g++ pkg-config libsqlite3-dev >&2

tools=(CV_PinAssignACycIII CV_PinAssign CV_OutTXTAllResultListHTML CV_OutTXTUnitListTop
  CV_AddColFilter CV_CopySymbolImageFile CV_OutputCSS CV_MakeLinkOfSymbol CV_MakeResultDir
  CV_BrowseResult CV_MakeLinkOfObject)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target make_board measure "${tools[@]}" >/dev/null

work=$(cd "$build" && pwd)/bench-work
bin=$(cd "$build" && pwd)/bin
measure=$(cd "$build" && pwd)/bench/measure
rm -rf "$work"
mkdir -p "$work/fakebin"
# CV_BrowseResult hands the page to xdg-open: a stand-in that opens nothing.
printf '#!/bin/sh\nexit 0\n' >"$work/fakebin/xdg-open"
chmod +x "$work/fakebin/xdg-open"
export PATH="$work/fakebin:$PATH"

# The operands of a tool after the two data files, for a run in directory $1.
operands() {
  local dir=$1 tool=$2
  case $tool in
    CV_PinAssignACycIII | CV_PinAssign) echo "$dir/library.db" ;;
    CV_OutTXTAllResultListHTML) echo "$dir/out/all.html" ;;
    CV_OutTXTUnitListTop) echo "$dir/out/top.html" ;;
    CV_CopySymbolImageFile) echo "$dir/images/ $dir/out/site/" ;;
    CV_OutputCSS) echo "$dir/out/style1.css" ;;
    CV_MakeLinkOfSymbol) echo '..\IMAGES\' ;;
    CV_MakeResultDir) echo "$dir/out/site/" ;;
    CV_BrowseResult) echo "$dir/out/all.html" ;;
    *) echo "" ;;
  esac
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs every tool on each board directory given: one run that is not counted, then $rounds
# rounds of $tries runs, each right after a cp of the data file. Writes "tool round seconds
# kilobytes" lines (cp as the tool "cp:<tool>") to the board's "times", the seconds of the
# chosen clock. The runs of one tool on one board follow each other: memory that a run just
# gave back is cheaper to touch again than memory the machine has not used for a while.
run_boards() {
  local dir tool r t
  for dir in "$@"; do
    mkdir -p "$dir/out/site/HTML/DATA/IMAGES"
    : >"$dir/times"
  done
  for tool in "${tools[@]}"; do
    for dir in "$@"; do
      for ((r = 0; r <= rounds; r++)); do
        for ((t = 0; t < (r > 0 ? tries : 1); t++)); do
          read -r wall cpu kb < <("$measure" cp "$dir/board.dat" "$dir/out/copy.dat" 2>&1 >/dev/null)
          ((r > 0)) && echo "cp:$tool $r $(seconds) $kb" >>"$dir/times"
          # shellcheck disable=SC2046
          read -r wall cpu kb < <("$measure" "$bin/$tool" "$dir/board.dat" "$dir/out/out.dat" \
            $(operands "$dir" "$tool") 2>&1 >/dev/null | tail -n 1)
          ((r > 0)) && echo "$tool $r $(seconds) $kb" >>"$dir/times"
          rm -f "$dir/out/out.dat" "$dir/out/copy.dat"
        done
      done
    done
  done
}

seconds() { if [ "$clock" = cpu ]; then echo "$cpu"; else echo "$wall"; fi; }

# The lines of tool $2 in the times of board $1; "cp:" stands for every copy.
runs_of() { awk -v t="$2" '(t == "cp:" ? index($1, t) == 1 : $1 == t)' "$1/times"; }
# The median over the rounds of the fastest seconds of each round.
fastest_of() {
  runs_of "$1" "$2" | awk '{ if (!($2 in best) || $3 < best[$2]) best[$2] = $3 }
    END { for (r in best) print best[r] }' | median
}
# The median of column $3 (3: seconds, 4: kilobytes) over every run.
all_of() { runs_of "$1" "$2" | awk -v c="$3" '{ print $c }' | median; }

for size in "$parts" $((4 * parts)); do
  mkdir -p "$work/$size"
  "$bin/../bench/make_board" "$size" "$pins" "$work/$size/" >/dev/null
done
small=$work/$parts
large=$work/$((4 * parts))
units_small=$(grep -c '^\[UL_\].*InfoNumber:0,' "$small/board.dat")
units_large=$(grep -c '^\[UL_\].*InfoNumber:0,' "$large/board.dat")
bytes_large=$(stat -c %s "$large/board.dat")

echo "clock: $clock; boards: $parts parts x $pins pins ($units_small units), $((4 * parts)) parts ($units_large units, $((bytes_large / 1000000)) MB); $rounds rounds of $tries runs; load $(cut -d' ' -f1-3 /proc/loadavg)"
run_boards "$small" "$large"

table=$(mktemp)
failed=0
# One table line: name, then seconds at N and 4N (fastest of a round), the same as medians of
# every run, the copy's seconds at 4N and the peak kilobytes at 4N.
row() {
  awk -v t="$1" -v n="$2" -v n4="$3" -v all="$4" -v all4="$5" -v cp="$6" -v kb="$7" \
    -v bytes="$bytes_large" -v check="$8" 'BEGIN {
    growth = n4 / n; against = n4 / cp; memory = kb * 1024 / bytes
    miss = (check && (growth > 4.5 || against > 100 || memory > 10)) ? " (target missed)" : ""
    printf "| %s%s | %.3f | %.3f | %.2f | %.1f | %.0f | %.2f | %.3f | %.3f | %.2f |\n", t, miss, n, n4,
      growth, against, kb / 1024, memory, all, all4, all4 / all }'
}
{
  echo "| tool | s at N | s at 4N | 4N/N | 4N / cp at 4N | peak MB at 4N | peak / data file | all runs: s at N | s at 4N | 4N/N |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  cp4=$(fastest_of "$large" cp:)
  row "cp of the data file" "$(fastest_of "$small" cp:)" "$cp4" "$(all_of "$small" cp: 3)" \
    "$(all_of "$large" cp: 3)" "$cp4" "$(all_of "$large" cp: 4)" 0
  for tool in "${tools[@]}"; do
    line=$(row "$tool" "$(fastest_of "$small" "$tool")" "$(fastest_of "$large" "$tool")" \
      "$(all_of "$small" "$tool" 3)" "$(all_of "$large" "$tool" 3)" \
      "$(fastest_of "$large" "cp:$tool")" "$(all_of "$large" "$tool" 4)" 1)
    case $line in *"target missed"*) failed=1 ;; esac
    echo "$line"
  done
} >"$table"

cat "$table"
{
  echo "# Scale benchmark"
  echo
  echo "\`bench/run.sh $parts $pins $rounds $tries\` on $(nproc) cores, $(date -u +%Y-%m-%d): boards of"
  echo "$parts and $((4 * parts)) parts of $pins pins ($units_small and $units_large units; the 4N data"
  echo "file is $((bytes_large / 1000000)) MB). Each tool ran once uncounted, then $rounds rounds of $tries runs on"
  echo "each board, every run right after a \`cp\` of the same data file. Seconds are $clock time$( [ "$clock" = cpu ] && echo " (user +"
  echo "system)"): the median over the rounds of each round's fastest run (the copies likewise);"
  echo "the last three columns are the medians of every run instead. Peak memory is the median of"
  echo "the tool's maximum resident set. Targets: 4N/N <= 4.5, 4N/cp <= 100, peak/data file <= 10."
  echo
  cat "$table"
} >bench/results.md
rm -f "$table"
exit "$failed"
