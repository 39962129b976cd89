#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# What only the tests need, beside the tools' own packages: GoogleTest and GoogleMock; strace, by
# which a test counts the write calls of a page and sends a signal inside a system call; bindfs,
# a FUSE mount that refuses or ignores mode changes; the browser (and its Japanese fonts) of the
# end-to-end tests; clang and its runtime for the fuzz targets.
test_packages=(libgtest-dev libgmock-dev strace bindfs chromium fonts-noto-cjk clang
  libclang-rt-14-dev)
CORVANE_EXTRA_PACKAGES="${test_packages[*]}" scripts/setup.sh
# A build without its tests is a failure, not a pass.
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"

# The whole project and its tests again, with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every report aborts its process (exit 134), which fails the test that ran it. The model is
# never freed, by design, so leaks are not looked for. AddressSanitizer also writes each report
# to a file, so that one in a tool that a test ran fails the run whatever the test looked at.
reports="$PWD/build-asan/sanitizer-reports"
sanitizer_env=(
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$reports/asan"
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1"
)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON >/dev/null
rm -rf "$reports" && mkdir -p "$reports"
env "${sanitizer_env[@]}" cmake --build build-asan
status=0
env "${sanitizer_env[@]}" ctest --test-dir build-asan --output-on-failure --no-tests=error \
  -j"$(nproc)" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  status=1
fi
((status == 0)) || exit "$status"

# Each fuzz target for a bounded time (fuzz/run.sh); a crash or a hang fails the run.
fuzz/run.sh
