#!/usr/bin/env bash
# An A/B of two builds of the tools on one generated board, tool by tool, in one run: the two
# builds take turns run by run (A first in odd rounds, B first in even ones), each run right
# after a fresh `cp` of the data file, so that what the shared machine does meanwhile hits
# both alike. Prints, per tool, the median CPU seconds (user + system, from GNU time) of each
# build over the rounds and their ratio B/A, the same of the fastest run of each (what the
# tool costs when the host's memory does not slow it down), the peak memory of each, and
# whether the two builds' outputs (data file and pages) are the same bytes.
#
#   bench/ab.sh BIN_A BIN_B [parts] [pins] [rounds]   defaults: 10000 parts, 8 pins, 9 rounds
#   BIN_A, BIN_B: directories holding the built tools (build/bin of each tree); the board is
#   made with the make_board of BIN_B's build (BIN_B/../bench/make_board).
set -euo pipefail
cd "$(dirname "$0")/.."

bin_a=$(cd "$1" && pwd)
bin_b=$(cd "$2" && pwd)
parts=${3:-10000}
pins=${4:-8}
rounds=${5:-9}

scripts/install_packages.sh time python3 >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/board" "$work/fakebin"
printf '#!/bin/sh\nexit 0\n' >"$work/fakebin/xdg-open"
chmod +x "$work/fakebin/xdg-open"
export PATH="$work/fakebin:$PATH"
"$bin_b/../bench/make_board" "$parts" "$pins" "$work/board/" >/dev/null
for variant in a b; do
  dir=$work/$variant
  mkdir -p "$dir/HTML/DATA/IMAGES"
  cp "$work/board/board.dat" "$dir/board.dat"
  cp "$work/board/library.db" "$dir/parts_library.db"
  cp -r "$work/board/images" "$dir/symbol_images"
done

mapfile -t tool_lines < <(grep -E '^[^#[:space:]]' tools/tools.txt)
echo "board: $parts parts x $pins pins, $(($(stat -c %s "$work/board/board.dat") / 1000000)) MB; $rounds rounds; load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| tool | s A | s B | B/A | fastest s A | fastest s B | B/A | peak MB A | peak MB B | same output |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n'
for line in "${tool_lines[@]}"; do
  read -r tool _ _ operands <<<"$line"
  read -r -a operands <<<"$operands"
  for ((r = 0; r < rounds; r++)); do
    if ((r % 2 == 0)); then order=(a b); else order=(b a); fi
    for variant in "${order[@]}"; do
      dir=$work/$variant
      if [ "$variant" = a ]; then bin=$bin_a; else bin=$bin_b; fi
      (cd "$dir" && rm -f out.dat && cp board.dat in.dat &&
        /usr/bin/time -f '%U %S %M' -a -o "$tool.times" "$bin/$tool" in.dat out.dat \
          "${operands[@]}" >/dev/null 2>>"$tool.err")
    done
  done
  same=yes
  cmp -s "$work/a/out.dat" "$work/b/out.dat" || same=no
  diff -r -q "$work/a/HTML" "$work/b/HTML" >/dev/null || same=no
  python3 - "$tool" "$work/a/$tool.times" "$work/b/$tool.times" "$same" <<'PY'
import statistics, sys
tool, a, b, same = sys.argv[1:]
def read(path):
    rows = [line.split() for line in open(path) if line.strip() and line[0].isdigit()]
    seconds = [float(u) + float(s) for u, s, _ in rows]
    return (statistics.median(seconds), min(seconds),
            statistics.median(int(m) for _, _, m in rows) / 1024)
sa, fa, ma = read(a)
sb, fb, mb = read(b)
print(f"| {tool} | {sa:.3f} | {sb:.3f} | {sb / sa:.2f} | {fa:.3f} | {fb:.3f} | {fb / fa:.2f} "
      f"| {ma:.0f} | {mb:.0f} | {same} |")
PY
done
