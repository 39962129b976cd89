#!/usr/bin/env bash
# Installs the Debian packages Corvane needs (when run as root and something is missing),
# then configures and builds into build/: everything, or only the targets named as arguments.
# Shared by test.sh (everything) and demo.sh (the tools and the example's helpers).
#   scripts/setup.sh [TARGET...]
#   CORVANE_EXTRA_PACKAGES  further packages to install (test.sh adds the browser and clang)
set -euo pipefail
cd "$(dirname "$0")/.."

# strace: a test counts the write calls of a page and sends a signal inside a system call;
# bindfs: a FUSE mount that refuses mode changes, for a test of the save.
packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libboost1.81-dev libgtest-dev libgmock-dev
  strace bindfs)
read -r -a extra <<<"${CORVANE_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")

scripts/install_packages.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
  cmake --build build --target "$@"
else
  cmake --build build
fi
