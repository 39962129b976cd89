#!/usr/bin/env bash
# Installs the Debian packages that the tools and the example's helpers need (when run as root
# and something is missing), then configures and builds into build/: everything, or only the
# targets named as arguments. Shared by test.sh (everything) and demo.sh (the tools and the
# example's helpers). The tests are configured only where GoogleTest is installed.
#   scripts/setup.sh [TARGET...]
#   CORVANE_EXTRA_PACKAGES  further packages to install (test.sh adds the tests' own)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libboost1.81-dev)
read -r -a extra <<<"${CORVANE_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")

scripts/install_packages.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
  cmake --build build --target "$@"
else
  cmake --build build
fi
