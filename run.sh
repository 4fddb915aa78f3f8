#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor standalone from the
# program folder in the build tree. Extra arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
exec build/program/ostrel "$@"
