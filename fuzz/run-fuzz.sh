#!/usr/bin/env bash
# Builds the fuzz targets (with clang, through the normal build) and runs every
# fuzzer for the given number of seconds (default 60), starting from its
# fixture files, then prints each target's inputs and rate.
# Usage: fuzz/run-fuzz.sh [seconds] [target...]   (no target: all of them)
# The readers write each input to a file: the files go to a memory-backed
# temporary folder when there is one (TMPDIR to override).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target fuzz_clang
seconden="${1:-60}"
shift || true
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT
declare -A seeds=(
  [fuzz_korio]="tests/framework/fixtures/korio"
  [fuzz_qeb]="tests/import/fixtures/qeb"
  [fuzz_qeb_vorig]="tests/import/fixtures/qeb_vorig"
  [fuzz_drav_hoofd]="tests/import/fixtures/drav/hoofd"
  [fuzz_drav_metgezel]="tests/import/fixtures/drav/metgezel"
  [fuzz_drav_import]="tests/import/fixtures/drav/import"
  [fuzz_ini]="tests/platform/core/fixtures/ini"
  [fuzz_kantoor]="tests/store/fixtures/kantoor"
  [fuzz_statuslijst]="tests/filing/sending/fixtures/statuslijst"
  [fuzz_klantbestand]="tests/store/fixtures/klantbestand"
  [fuzz_ktl]="tests/tools/core/fixtures/*.ktl"
  [fuzz_pdflees]="tests/tools/fixtures/*.dat"
  [fuzz_rss]="tests/tools/core/fixtures/rss"
  [fuzz_rtf]="tests/platform/core/fixtures/rtf"
)
declare -A opties=([fuzz_klantbestand]="-max_len=131072")
volgorde=(fuzz_korio fuzz_qeb fuzz_qeb_vorig fuzz_drav_hoofd fuzz_drav_metgezel fuzz_drav_import fuzz_ini
          fuzz_kantoor fuzz_statuslijst fuzz_klantbestand fuzz_ktl fuzz_pdflees fuzz_rss fuzz_rtf)
[ $# -gt 0 ] && volgorde=("$@")
mislukt=0
for doel in "${volgorde[@]}"; do
  # The seeds copied into a folder of their own: a fixture folder may hold other files.
  mkdir -p "$werk/$doel/corpus" "$werk/$doel/seeds"
  for f in ${seeds[$doel]}; do
    if [ -d "$f" ]; then cp -r "$f"/. "$werk/$doel/seeds/"; else cp "$f" "$werk/$doel/seeds/"; fi
  done
  echo "== $doel ($seconden s)"
  # shellcheck disable=SC2086
  if ! "build/fuzz-clang/fuzz/$doel" -max_total_time="$seconden" -print_final_stats=1 \
       -artifact_prefix="$PWD/build/fuzz-clang/$doel-" ${opties[$doel]:-} \
       "$werk/$doel/corpus" "$werk/$doel/seeds" >"$werk/$doel/log" 2>&1; then
    mislukt=1
    tail -40 "$werk/$doel/log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$werk/$doel/log")
  echo "   inputs: ${runs:-?}, per second: $(( ${runs:-0} / seconden ))"
done
exit $mislukt
