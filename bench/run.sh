#!/usr/bin/env bash
# The scale benchmark: builds the tools (Release), makes a board of N parts and one of 4N parts
# (P pins each), runs every tool on both, each run right after a `cp` of the same data file,
# and prints the median seconds, the growth from N to 4N, the time against `cp` and the peak
# memory against the data file. The table also goes to bench/results.md. Exits with 1 when a
# target is missed: time(4N)/time(N) <= 4.5, time <= 100 x cp, peak memory <= 10 x data file.
#
#   bench/run.sh [N] [P] [runs]      defaults: 2500 parts, 8 pins, 9 runs
#   CORVANE_BENCH_BUILD=dir          build directory (default build-bench-run); the boards and
#                                    every output go below it
#   CORVANE_BENCH_CLOCK=cpu|wall     what a second is (default cpu: the processor time of the
#                                    process, user and system, which other work on a shared
#                                    machine disturbs far less than the wall clock)
set -euo pipefail
cd "$(dirname "$0")/.."

parts=${1:-2500}
pins=${2:-8}
runs=${3:-9}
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

# Runs every tool $runs times on each board directory given, each run right after a cp of the
# data file, and writes "tool seconds kilobytes" lines (cp as the tool "cp:<tool>") to the
# board's "times", the seconds of the chosen clock. The runs of one tool on one board follow
# each other, after one run that is not counted: on a virtual machine that hands free memory
# back to its host, memory that a run touches first costs far more than memory a run just
# gave back, so runs that took turns between the boards would have the small board live in
# the large board's memory and the large board pay for new memory every time.
run_boards() {
  local dir tool r
  for dir in "$@"; do
    mkdir -p "$dir/out/site/HTML/DATA/IMAGES"
    : >"$dir/times"
  done
  for tool in "${tools[@]}"; do
    for dir in "$@"; do
      for ((r = 0; r <= runs; r++)); do
        read -r wall cpu kb < <("$measure" cp "$dir/board.dat" "$dir/out/copy.dat" 2>&1 >/dev/null)
        ((r > 0)) && echo "cp:$tool $(seconds) $kb" >>"$dir/times"
        # shellcheck disable=SC2046
        read -r wall cpu kb < <("$measure" "$bin/$tool" "$dir/board.dat" "$dir/out/out.dat" \
          $(operands "$dir" "$tool") 2>&1 >/dev/null | tail -n 1)
        ((r > 0)) && echo "$tool $(seconds) $kb" >>"$dir/times"
        rm -f "$dir/out/out.dat" "$dir/out/copy.dat"
      done
    done
  done
}

seconds() { if [ "$clock" = cpu ]; then echo "$cpu"; else echo "$wall"; fi; }

stat_of() { awk -v t="$2" -v c="$3" '$1 == t { print $c }' "$1/times" | median; }

for size in "$parts" $((4 * parts)); do
  mkdir -p "$work/$size"
  "$bin/../bench/make_board" "$size" "$pins" "$work/$size/" >/dev/null
done
small=$work/$parts
large=$work/$((4 * parts))
units_small=$(grep -c '^\[UL_\].*InfoNumber:0,' "$small/board.dat")
units_large=$(grep -c '^\[UL_\].*InfoNumber:0,' "$large/board.dat")
bytes_large=$(stat -c %s "$large/board.dat")

echo "clock: $clock; boards: $parts parts x $pins pins ($units_small units), $((4 * parts)) parts ($units_large units, $((bytes_large / 1000000)) MB); $runs runs each; load $(cut -d' ' -f1-3 /proc/loadavg)"
run_boards "$small" "$large"

table=$(mktemp)
failed=0
{
  echo "| tool | s at N | s at 4N | 4N/N | 4N / cp at 4N | peak MB at 4N | peak / data file |"
  echo "|---|---:|---:|---:|---:|---:|---:|"
  cp_small=$(awk '$1 ~ /^cp:/ { print $2 }' "$small/times" | median)
  cp_large=$(awk '$1 ~ /^cp:/ { print $2 }' "$large/times" | median)
  cp_kb=$(awk '$1 ~ /^cp:/ { print $3 }' "$large/times" | median)
  awk -v a="$cp_small" -v b="$cp_large" -v kb="$cp_kb" -v bytes="$bytes_large" 'BEGIN {
    printf "| cp of the data file | %.3f | %.3f | %.2f | 1 | %.0f | %.2f |\n", a, b, b / a, kb / 1024, kb * 1024 / bytes }'
  for tool in "${tools[@]}"; do
    n=$(stat_of "$small" "$tool" 2)
    n4=$(stat_of "$large" "$tool" 2)
    cp4=$(stat_of "$large" "cp:$tool" 2)
    kb=$(stat_of "$large" "$tool" 3)
    line=$(awk -v t="$tool" -v n="$n" -v n4="$n4" -v cp="$cp4" -v kb="$kb" -v bytes="$bytes_large" 'BEGIN {
      growth = n4 / n; against = n4 / cp; memory = kb * 1024 / bytes
      miss = (growth > 4.5 || against > 100 || memory > 10) ? " (target missed)" : ""
      printf "| %s%s | %.3f | %.3f | %.2f | %.1f | %.0f | %.2f |\n", t, miss, n, n4, growth, against, kb / 1024, memory }')
    case $line in *"target missed"*) failed=1 ;; esac
    echo "$line"
  done
} >"$table"

cat "$table"
{
  echo "# Scale benchmark"
  echo
  echo "\`bench/run.sh $parts $pins $runs\` on $(nproc) cores, $(date -u +%Y-%m-%d): boards of $parts and"
  echo "$((4 * parts)) parts of $pins pins ($units_small and $units_large units; the 4N data file is"
  echo "$((bytes_large / 1000000)) MB). Seconds are medians of $runs runs after an uncounted one, $clock time$( [ "$clock" = cpu ] && echo " (user + system)"); each tool run follows a \`cp\`"
  echo "of the same data file, and the ratio is against the median of those copies. Peak memory is"
  echo "the tool's maximum resident set. Targets: 4N/N <= 4.5, 4N/cp <= 100, peak/data file <= 10."
  echo
  cat "$table"
} >bench/results.md
rm -f "$table"
exit "$failed"
