#!/usr/bin/env bash
# The scale benchmark: builds the tools (Release), makes a board of N parts and one of 4N parts
# (P pins each), runs every tool of tools/tools.txt on both beside a `cp` of the same data
# file, and prints the growth from N to 4N, the time against `cp` and the peak memory against
# the data file. The table also goes to bench/results.md. Exits with 1 when a target is missed:
# time(4N)/time(N) <= 4.5, time <= 100 x cp, peak memory <= 10 x data file.
#
# hyperfine times rounds of runs, a round on the N board and then on the 4N one, every run right
# after a timed `cp` of the data file; a figure is the median over the rounds of the fastest of a round's runs. On a shared virtual machine a
# process's memory may be up to half slower than the last one's, whatever it runs (a host
# effect that the guest cannot see or steer); a large board touches memory more and is hit
# more often, so plain medians measure the host as much as the tool. The medians of all runs
# are shown beside, so the table hides nothing. GNU time gives the peak memory, from runs of
# their own: its start-up would count in the seconds of a run it wraps.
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

scripts/install_packages.sh cmake ninja-build g++ pkg-config libsqlite3-dev libboost1.81-dev \
  hyperfine time python3 >&2

mapfile -t tool_lines < <(grep -E '^[^#[:space:]]' tools/tools.txt)
mapfile -t tools < <(printf '%s\n' "${tool_lines[@]}" | awk '{ print $1 }')

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target make_board "${tools[@]}" >/dev/null

build=$(cd "$build" && pwd)
bin=$build/bin
work=$build/bench-work
rm -rf "$work"
mkdir -p "$work/fakebin"
# CV_BrowseResult hands the page to xdg-open: a stand-in that opens nothing.
printf '#!/bin/sh\nexit 0\n' >"$work/fakebin/xdg-open"
chmod +x "$work/fakebin/xdg-open"
export PATH="$work/fakebin:$PATH"

# Each board directory is laid out as the one the chain runs in, since the operands in
# tools/tools.txt are relative to it: the data file board.dat, parts_library.db,
# symbol_images/ and the site HTML/. The measurements go to runs/.
for size in "$parts" $((4 * parts)); do
  dir=$work/$size
  mkdir -p "$dir"
  "$build/bench/make_board" "$size" "$pins" "$dir/" >/dev/null
  mv "$dir/library.db" "$dir/parts_library.db"
  mv "$dir/images" "$dir/symbol_images"
  mkdir -p "$dir/HTML/DATA/IMAGES" "$dir/runs"
done
small=$work/$parts
large=$work/$((4 * parts))
units_small=$(grep -c '^\[UL_\].*InfoNumber:0,' "$small/board.dat")
units_large=$(grep -c '^\[UL_\].*InfoNumber:0,' "$large/board.dat")
bytes_large=$(stat -c %s "$large/board.dat")

# Runs round $3 of tool $2 with the operands $4... in the board directory $1: one run under GNU
# time, after a copy under GNU time too, for the peak kilobytes (runs/<tool>.kb and
# runs/<tool>.cp.kb), which is also the round's warm-up; then hyperfine's $tries timed runs, the
# copy and the tool by turns (runs/<tool>.<round>.json). hyperfine keeps only the mean user and
# system seconds of a benchmark, so each run is a benchmark of its own (parameters "try" and
# "round").
measure_round() (
  local dir=$1 tool=$2 round=$3
  shift 3
  local run=("$bin/$tool" board.dat out.dat "$@")
  cd "$dir"
  rm -f out.dat copy.dat
  /usr/bin/time -f %M -a -o "runs/$tool.cp.kb" cp board.dat copy.dat
  /usr/bin/time -f %M -a -o "runs/$tool.kb" "${run[@]}" >>"runs/$tool.log" 2>&1 || {
    echo "bench/run.sh: $tool failed; its console is in $dir/runs/$tool.log" >&2
    exit 1
  }
  hyperfine -N --style none --runs 1 -L try "$(seq -s, "$tries")" -L round "$round" \
    --prepare "rm -f out.dat copy.dat" --export-json "runs/$tool.$round.json" \
    "cp board.dat copy.dat" "$(printf '%q ' "${run[@]}")"
  rm -f out.dat copy.dat
)

echo "clock: $clock; boards: $parts parts x $pins pins ($units_small units), $((4 * parts)) parts ($units_large units, $((bytes_large / 1000000)) MB); $rounds rounds of $tries runs; load $(cut -d' ' -f1-3 /proc/loadavg)"
# A round runs the tool on N and then on 4N, so that the two figures of a growth are taken in
# the same minute of the shared machine: a slow spell of the host then slows both, where it
# would otherwise fall on one board's rounds only. Within a round the runs of one board follow
# each other: memory that a run just gave back is cheaper to touch again than memory the
# machine has not used for a while.
for line in "${tool_lines[@]}"; do
  read -r tool _ _ operands <<<"$line"
  read -r -a operands <<<"$operands"
  for ((round = 1; round <= rounds; round++)); do
    for dir in "$small" "$large"; do
      measure_round "$dir" "$tool" "$round" "${operands[@]}"
    done
  done
done

table=$(python3 bench/table.py "$clock" "$bytes_large" "$small/runs" "$large/runs" "${tools[@]}")
echo "$table"
if [ "$clock" = cpu ]; then seconds="cpu time (user + system)"; else seconds="wall-clock time"; fi
cat >bench/results.md <<EOF
# Scale benchmark

\`bench/run.sh $parts $pins $rounds $tries\` on $(nproc) cores, $(date -u +%Y-%m-%d): boards of $parts and
$((4 * parts)) parts of $pins pins ($units_small and $units_large units; the 4N data file is
$((bytes_large / 1000000)) MB). Each tool ran $rounds rounds, a round on the N board and then on
the 4N one: one run under GNU time, then $tries runs timed by hyperfine, every run right after a
\`cp\` of the same data file.
Seconds are $seconds: the median over the rounds of each round's fastest run
(the copies likewise); the last three columns are the medians of every run instead. Peak
memory is the median of the maximum resident set that GNU time gives (\`time -f %M\`).
Targets: 4N/N <= 4.5, 4N/cp <= 100, peak/data file <= 10.

$table
EOF
case $table in *"target missed"*) exit 1 ;; esac
