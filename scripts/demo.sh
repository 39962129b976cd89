#!/usr/bin/env bash
# Corvane's main job on the example board: builds, then runs the step tools of
# tools/tools.txt one after another on one project data file (usage below).
usage() {
  cat <<'EOF'
Corvane's main job on the example board: installs what is missing and builds the step tools
and the example's helpers (test.sh builds the tests too), then runs the step tools one after
another on one project data file, in the order a top program runs them, and leaves the result
site in OUTDIR/HTML/.

  scripts/demo.sh [--open] [OUTDIR]        OUTDIR defaults to out/ in the repository

  --open          open the all-results page with CV_BrowseResult at the end
  --build DIR     use the tools built in the build directory DIR and skip installing and
                  building (for tests)
  --project FILE  start from this data file instead of the example board's (for tests);
                  it may be OUTDIR/project.txt itself, to run the chain on its own output

OUTDIR receives: project.txt (the data file that every tool reads and writes),
parts_library.db, symbol_images/ (the bitmaps the site copies) and the site HTML/.
EOF
}

set -euo pipefail

caller_dir=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)

open=0
build=""
project="$repo/examples/board_project.txt"
outdir="$repo/out"
while (($#)); do
  case "$1" in
    --open) open=1 ;;
    --build) build=$(cd "$caller_dir" && realpath "$2") && shift ;;
    --project) project=$(cd "$caller_dir" && realpath "$2") && shift ;;
    -h | --help) usage && exit 0 ;;
    -*) echo "demo.sh: unknown option $1" >&2 && exit 2 ;;
    *) outdir=$(cd "$caller_dir" && realpath -m "$1") ;;
  esac
  shift
done

# The chain as tools/tools.txt lists it; the operands there are relative to OUTDIR.
mapfile -t chain < <(grep -E '^[^#[:space:]]' "$repo/tools/tools.txt")

if [ -z "$build" ]; then
  # Every tool of the list and the two helpers below; the tests are left to test.sh.
  targets=(draw_example_bitmaps build_example_library)
  for line in "${chain[@]}"; do
    targets+=("${line%%[[:space:]]*}")
  done
  "$repo/scripts/setup.sh" "${targets[@]}"
  build="$repo/build"
fi
bin=$build/bin
for program in "$bin/CV_MakeResultDir" "$build/examples/draw_example_bitmaps"; do
  [ -x "$program" ] || { echo "demo.sh: $program is not built" >&2 && exit 1; }
done

mkdir -p "$outdir"
cd "$outdir"
# The tools take each argument into 255 bytes, so they are given short paths relative to
# OUTDIR. Directory arguments end with "/": the tools join names to them by concatenation.
data=project.txt
if [ ! -e "$data" ] || [ "$(realpath "$project")" != "$(realpath "$data")" ]; then
  cp "$project" "$data"
fi

"$build/examples/build_example_library" "$repo/examples/parts_library.sql" parts_library.db
"$build/examples/draw_example_bitmaps" symbol_images

# Runs one step tool on the data file, showing its console lines; stops the demo when it fails.
step() {
  local tool=$1
  shift
  echo "--- $tool $data $data${*:+ $*}"
  local rc=0
  "$bin/$tool" "$data" "$data" "$@" || rc=$?
  if ((rc != 0)); then
    echo "demo.sh: $tool exited with code $rc; the chain stops here" >&2
    exit "$rc"
  fi
}

for line in "${chain[@]}"; do
  read -r tool _ when operands <<<"$line"
  read -r -a operands <<<"$operands"
  if [ "$when" = always ] || { [ "$when" = --open ] && ((open)); }; then
    step "$tool" "${operands[@]}"
  fi
done

echo "$outdir/HTML/Result.html"
