#!/usr/bin/env bash
# Builds the fuzz targets (with clang, through the normal build) and runs each
# fuzzer for the given number of seconds (default 60), starting from its
# fixture files.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fuzz_clang
run() {
  local corpus
  corpus="$(mktemp -d)"
  build/fuzz-clang/fuzz/"$1" -max_total_time="${3:-60}" "$corpus" "$2"
  rm -rf "$corpus"
}
run fuzz_korio tests/framework/fixtures/korio "${1:-60}"
run fuzz_qeb tests/import/fixtures/qeb "${1:-60}"
