#!/usr/bin/env bash
# Builds the fuzz targets (with clang, through the normal build) and runs each
# fuzzer for the given number of seconds (default 60), starting from its
# fixture files.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fuzz_clang
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
run() {
  mkdir -p "$corpus/$1"
  "build/fuzz-clang/fuzz/$1" -max_total_time="${2}" "${@:4}" "$corpus/$1" "$3"
}
run fuzz_korio "${1:-60}" tests/framework/fixtures/korio
run fuzz_qeb "${1:-60}" tests/import/fixtures/qeb
run fuzz_qeb_vorig "${1:-60}" tests/import/fixtures/qeb_vorig
run fuzz_drav_hoofd "${1:-60}" tests/import/fixtures/drav/hoofd
run fuzz_drav_metgezel "${1:-60}" tests/import/fixtures/drav/metgezel
run fuzz_drav_import "${1:-60}" tests/import/fixtures/drav/import
run fuzz_ini "${1:-60}" tests/platform/core/fixtures/ini
run fuzz_kantoor "${1:-60}" tests/store/fixtures/kantoor
run fuzz_statuslijst "${1:-60}" tests/filing/sending/fixtures/statuslijst
run fuzz_klantbestand "${1:-60}" tests/store/fixtures/klantbestand -max_len=131072
run fuzz_rss "${1:-60}" tests/tools/core/fixtures/rss
run fuzz_rtf "${1:-60}" tests/platform/core/fixtures/rtf
