#!/usr/bin/env bash
# The example's result site in a real browser: headless Chromium opens both pages from disk
# and the test checks, from the rendered pages, that the Japanese headings decode, that the
# style sheet applies, and that every image loaded.
#
#   browser_test.sh SOURCE_DIR BUILD_DIR
#
# The pages are code page 932 and declare no charset, as the tools write them byte for byte.
# Left alone, Chromium guesses their encoding from the bytes, and a guess is no ground for a
# test. So a harness page declares Shift_JIS (the web's name for code page 932) and shows each
# result page in a frame: a frame from the same origin that declares no charset takes its
# parent's encoding. The harness measures each frame after everything has loaded and writes
# what it found into its own DOM, which --dump-dom prints.
#
# A missing browser fails the test: scripts/test.sh installs it.
set -uo pipefail

source_dir=$1
build_dir=$2
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "FAIL: Chromium is not installed (scripts/test.sh installs Debian's chromium)"
  exit 1
fi

# A file URL of an absolute path (the few characters a temporary path may hold escaped).
file_url() {
  local path=${1//%/%25}
  path=${path// /%20}
  path=${path//#/%23}
  echo "file://$path"
}

out=$work/out
if ! "$source_dir/scripts/demo.sh" --build "$build_dir" "$out" >"$work/chain.log" 2>&1; then
  cat "$work/chain.log"
  echo "FAIL: the chain did not run through"
  exit 1
fi

# Everything the harness writes is ASCII; the expected headings are JavaScript escapes:
#   全チェック結果 全IC 全ユニット 全コネクタ 全発振器 全ステータス 各オブジェクト
cat >"$work/harness.html" <<EOF
<!DOCTYPE html>
<html><head><meta charset="Shift_JIS"><title>harness</title></head>
<body>
<pre id="report">not measured</pre>
<iframe id="Result.html" src="$(file_url "$out/HTML/Result.html")" width="1400" height="900"></iframe>
<iframe id="ResultAllDeviceTop.html" src="$(file_url "$out/HTML/DATA/ResultAllDeviceTop.html")"
        width="1400" height="900"></iframe>
<script>
var expectedHeadings = {
  "Result.html": ["\u5168\u30c1\u30a7\u30c3\u30af\u7d50\u679c", "\u5168IC",
                  "\u5168\u30e6\u30cb\u30c3\u30c8", "\u5168\u30b3\u30cd\u30af\u30bf",
                  "\u5168\u767a\u632f\u5668", "\u5404\u30aa\u30d6\u30b8\u30a7\u30af\u30c8"],
  "ResultAllDeviceTop.html": ["\u5168\u30b9\u30c6\u30fc\u30bf\u30b9",
                              "\u5404\u30aa\u30d6\u30b8\u30a7\u30af\u30c8"]
};

function measure(name) {
  var frame = document.getElementById(name);
  var doc = frame.contentDocument;
  if (!doc) return [name + " unreadable"];
  var lines = [name + " charset " + doc.characterSet];
  var headings = Array.prototype.map.call(doc.querySelectorAll("h3"),
                                          function (h) { return h.textContent; });
  expectedHeadings[name].forEach(function (text, i) {
    var found = headings.some(function (h) { return h.indexOf(text) >= 0; });
    lines.push(name + " heading" + i + " " + (found ? "found" : "missing"));
  });
  var ng = doc.querySelector("td.NG");
  lines.push(name + " ng-cell " +
             (ng ? frame.contentWindow.getComputedStyle(ng).backgroundColor : "none"));
  var images = doc.images, loaded = 0;
  for (var i = 0; i < images.length; ++i) {
    if (images[i].complete && images[i].naturalWidth > 0) ++loaded;
    else lines.push(name + " broken-image " + images[i].getAttribute("src"));
  }
  lines.push(name + " images " + loaded + "/" + images.length);
  return lines;
}

window.addEventListener("load", function () {
  var lines = [];
  ["Result.html", "ResultAllDeviceTop.html"].forEach(function (name) {
    try { lines = lines.concat(measure(name)); }
    catch (e) { lines.push(name + " failed " + e); }
  });
  document.getElementById("report").textContent = lines.join("\n");
});
</script>
</body></html>
EOF

mkdir "$work/profile"
timeout 120 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --allow-file-access-from-files --user-data-dir="$work/profile" \
  --virtual-time-budget=5000 --dump-dom "$(file_url "$work/harness.html")" \
  >"$work/dom.html" 2>"$work/browser.log"
status=$?
report=$(sed -n '/<pre id="report">/,/<\/pre>/p' "$work/dom.html" |
  sed -e 's/.*<pre id="report">//' -e 's/<\/pre>.*//')
echo "--- what the browser measured"
echo "$report"
if ((status != 0)) || [ -z "$report" ]; then
  echo "--- browser log"
  cat "$work/browser.log"
  echo "FAIL: the browser ended with status $status and measured nothing"
  exit 1
fi

failures=0
expect() {  # a line that the report must hold
  grep -qxF "$1" <<<"$report" || {
    echo "FAIL: expected '$1'"
    failures=$((failures + 1))
  }
}
# #FF0037: the background that only the style sheet's rule ".NG" gives a cell.
ng_background="rgb(255, 0, 55)"
for page in Result.html ResultAllDeviceTop.html; do
  expect "$page charset Shift_JIS"
  expect "$page ng-cell $ng_background"
done
for i in 0 1 2 3 4 5; do expect "Result.html heading$i found"; done
for i in 0 1; do expect "ResultAllDeviceTop.html heading$i found"; done
if grep -q 'broken-image' <<<"$report"; then
  echo "FAIL: an image did not load"
  failures=$((failures + 1))
fi
# The all-results page shows the path-end icons of the check results; the unit list, none.
images=$(sed -n 's/^Result\.html images \([0-9]*\)\/\([0-9]*\)$/\1 \2/p' <<<"$report")
read -r loaded total <<<"$images"
if [ -z "$images" ] || ((total < 10 || loaded != total)); then
  echo "FAIL: the all-results page loaded ${loaded:-no} of ${total:-no} images, 10 or more expected"
  failures=$((failures + 1))
fi
expect "ResultAllDeviceTop.html images 0/0"

if ((failures)); then exit 1; fi
echo "browser test passed"
