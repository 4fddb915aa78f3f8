#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on the offscreen platform.
# OSTREL_JOBS, when set, limits the parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"${OSTREL_JOBS:-$(nproc)}" "$@"
