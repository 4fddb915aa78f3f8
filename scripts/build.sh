#!/usr/bin/env bash
# Configures and builds the whole tree into build/, staging the program folder
# build/program/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"${OSTREL_JOBS:-$(nproc)}"
