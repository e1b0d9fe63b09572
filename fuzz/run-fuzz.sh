#!/usr/bin/env bash
# Builds the fuzz targets (with clang, through the normal build) and runs the
# stream fuzzer for the given number of seconds (default 60), starting from the
# fixture files.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fuzz_clang
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
build/fuzz-clang/fuzz/fuzz_korio -max_total_time="${1:-60}" "$corpus" tests/framework/fixtures/korio
