#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

export CORVANE_EXTRA_PACKAGES="chromium fonts-noto-cjk"
scripts/setup.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
