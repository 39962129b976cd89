#!/usr/bin/env bash
# The whole chain on the example board, as scripts/demo.sh runs it, into a temporary
# directory: every tool passes, the site's pages and style sheet are there, every address on
# the pages that points into the site names an existing file, the parts library reached the
# FPGA, a second run of the chain on its own output changes nothing, and --open hands the
# all-results page to the desktop's opener.
#
#   chain_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail

source_dir=$1
build_dir=$2
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The tools the demo always runs, in its order.
mapfile -t tools < <(awk '/^[^#[:space:]]/ && $3 == "always" { print $1 }' \
  "$source_dir/tools/tools.txt")
((${#tools[@]})) || { echo "FAIL: tools/tools.txt names no tool of the chain" && exit 1; }

out=$work/out
site=$out/HTML
pages=("$site/Result.html" "$site/DATA/ResultAllDeviceTop.html")

if ! "$source_dir/scripts/demo.sh" --build "$build_dir" "$out" >"$work/first.log" 2>&1; then
  cat "$work/first.log"
  echo "FAIL: the chain did not run through"
  exit 1
fi

# --- Console: each tool started and ended, none reported an error, the page path comes last.
expected_lines=()
for tool in "${tools[@]}"; do
  expected_lines+=("$tool st:" "$tool ed:")
done
mapfile -t frame_lines < <(grep -E '^CV_[A-Za-z0-9]+ (st|ed):$' "$work/first.log")
[ "${frame_lines[*]}" = "${expected_lines[*]}" ] ||
  fail "start and end lines, in order: got '${frame_lines[*]}'"
if grep -E '^Error: |失敗' "$work/first.log"; then
  fail "a tool reported an error"
fi
[ "$(tail -n 1 "$work/first.log")" = "$site/Result.html" ] ||
  fail "the demo's last line is not the all-results page: $(tail -n 1 "$work/first.log")"

# --- The data file holds every tool's pass record.
for tool in "${tools[@]}"; do
  grep -qF "CAT:PSD_$tool,VAL:PASSED,;" "$out/project.txt" || fail "no pass record of $tool"
done

# --- The site: both pages and the style sheet.
for file in "${pages[@]}" "$site/DATA/style1.css"; do
  [ -s "$file" ] || fail "missing or empty: ${file#"$out/"}"
done

# --- Every address on both pages that points into the site names an existing file.
# Pages keep Windows separators ("DATA\style1.css"); a browser reads each backslash as "/".
# The per-device pages "EachDevice_<KEY>.html" that the "Linked" data name are written by no
# tool of this system, so their links point outside the site and are not followed here.
check_addresses() {
  local page=$1 kind=$2 minimum=$3
  local dir count=0 address
  dir=$(dirname "$page")
  while IFS= read -r address; do
    address=${address#*=}
    address=${address# }
    address=${address#\"}
    address=${address%\"}
    address=${address//\\//}
    case "$(basename "$address")" in EachDevice_*.html) continue ;; esac
    count=$((count + 1))
    if [[ "$address" == *:* || "$address" == /* ]]; then
      fail "${page#"$out/"}: $kind '$address' is not an address inside the site"
      continue
    fi
    local target
    target=$(realpath -m "$dir/$address")
    if [[ "$target" != "$site"/* ]]; then
      fail "${page#"$out/"}: $kind '$address' leaves the site"
    elif [ ! -f "$target" ]; then
      fail "${page#"$out/"}: $kind '$address' names no file"
    fi
  done < <(LC_ALL=C grep -oiE "$kind *= *(\"[^\"]*\"|[^ >\"]+)" "$page")
  ((count >= minimum)) || fail "${page#"$out/"}: only $count ${kind} addresses, $minimum expected"
}
# Links: the style sheet and the two fixed menu entries on each page. Images: the path-end
# icons in the state column of the check results.
check_addresses "${pages[0]}" href 3
check_addresses "${pages[0]}" src 10
check_addresses "${pages[1]}" href 3
check_addresses "${pages[1]}" src 0

# --- The parts library reached the FPGA: a design pin got its library columns (VOLT is never
# copied), and a pin that only the library knows became a unit of its own with its icon.
unit_data() {  # the "CAT:VAL" pairs of the unit whose KEY is $1, in the data file $2
  local number
  number=$(grep -oE "^\[UL_\]UnitNumber:[0-9]+,[^;]*CAT:KEY,VAL:$1,;" "$2" |
    head -n 1 | sed -E 's/^\[UL_\]UnitNumber:([0-9]+),.*/\1/')
  [ -n "$number" ] && grep -E "^\[UL_\]UnitNumber:$number," "$2" | tr -d '\r' |
    sed -E 's/^.*,CAT:([^,]*),VAL:(.*),;$/\1=\2/'
}
u1_14=$(unit_data 'U1\.14' "$out/project.txt")
for datum in NAME=nCONFIG CFG_FUNC=nCONFIG IOTYPE=In stDBHIT=OK; do
  grep -qxF "$datum" <<<"$u1_14" || fail "U1.14 lacks $datum"
done
grep -q '^VOLT=' <<<"$u1_14" && fail "U1.14 got VOLT from the library"
u1_31=$(unit_data 'U1\.31' "$out/project.txt")
for datum in DEVKEY=U1 TYPE=Pin R_TERMS=NonConnect NAME=IO \
  'PATH_TERMS=<A Href=EachDevice_U1.31.html Title="U1.31"><img src = "($DATA_DIR)($IMAGE_DIR)NonConnect.bmp"></A>'; do
  grep -qxF "$datum" <<<"$u1_31" || fail "the library-only pin U1.31 lacks $datum"
done

# --- The chain run again on its own output gives the same pages and data file.
mkdir "$work/first"
cp "$out/project.txt" "${pages[@]}" "$site/DATA/style1.css" "$work/first/"
if ! "$source_dir/scripts/demo.sh" --build "$build_dir" --project "$out/project.txt" "$out" \
  >"$work/second.log" 2>&1; then
  cat "$work/second.log"
  fail "the second run did not run through"
fi
for file in "$out/project.txt" "${pages[@]}" "$site/DATA/style1.css"; do
  cmp -s "$work/first/$(basename "$file")" "$file" ||
    fail "the second run changed ${file#"$out/"}"
done

# --- --open ends the chain with CV_BrowseResult, which hands the page to xdg-open; a
# stand-in records what it was given.
mkdir "$work/opener"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/opened" >"$work/opener/xdg-open"
chmod +x "$work/opener/xdg-open"
if PATH="$work/opener:$PATH" "$source_dir/scripts/demo.sh" --open --build "$build_dir" \
  "$work/opening" >"$work/open.log" 2>&1; then
  grep -qx 'CV_BrowseResult ed:' "$work/open.log" || fail "--open did not run CV_BrowseResult"
  # The tool does not wait for the opener.
  for _ in $(seq 50); do
    [ -s "$work/opened" ] && break
    sleep 0.1
  done
  # The tools run in OUTDIR, so the page's path is relative to it.
  opened=$(cat "$work/opened" 2>/dev/null)
  [ "$opened" = "HTML/Result.html" ] ||
    fail "--open handed '$opened' to xdg-open, not HTML/Result.html"
  [ "$(tail -n 1 "$work/open.log")" = "$work/opening/HTML/Result.html" ] ||
    fail "with --open the demo's last line is not the all-results page"
else
  cat "$work/open.log"
  fail "the run with --open did not run through"
fi

if ((failures)); then
  echo "--- console of the first run"
  cat "$work/first.log"
  exit 1
fi
echo "chain test passed"
