#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash .ci/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
QUILOR_ROOT="$(mktemp -d)"
export QUILOR_ROOT
trap 'rm -rf "$QUILOR_ROOT"' EXIT
ctest --test-dir build --output-on-failure -j "$(nproc)"
