#!/usr/bin/env bash
# Installs what is missing, builds the program and the substitute sending
# module, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash .ci/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quilor2022 zendra_module
exec ./build/quilor2022 "$@"
