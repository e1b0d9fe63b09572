#!/usr/bin/env bash
# Counts the system calls of one lock cycle on the benchmarks' client file:
# runs BM_EenLockCyclus under strace and counts the calls between its markers
# (the third of three iterations, so nothing is opened for the first time).
# Usage: bench/tel-lockcyclus.sh [build folder]
set -euo pipefail
bouw="${1:-build}"
spoor="$(mktemp)"
wortel="$(mktemp -d)"
trap 'rm -rf "$spoor" "$wortel"' EXIT
QUILOR_ROOT="$wortel" strace -f -o "$spoor" "$bouw/bench/quilor_bench" --benchmark_filter=BM_EenLockCyclus >/dev/null 2>&1
tel() {
  awk -v van="$1" -v tot="$2" '
    index($0, van) { n++; binnen = (n == 3); telling = 0; next }
    binnen && index($0, tot) { print telling; exit }
    binnen && $0 !~ /^[0-9]+ +\+\+\+|resumed>|exited/ { telling++; namen[$2]++ }
  ' "$spoor"
}
echo "LockRecord:                         $(tel quilor-merk-lock-begin quilor-merk-lock-eind) system calls"
echo "UnlockRecord:                       $(tel quilor-merk-lock-eind quilor-merk-unlock-eind) system calls"
echo "locked read + write with unlock:    $(tel quilor-merk-unlock-eind quilor-merk-cyclus-eind) system calls"
echo "calls of the last, by name:"
awk '
  index($0, "quilor-merk-unlock-eind") { n++; binnen = (n == 3); next }
  binnen && index($0, "quilor-merk-cyclus-eind") { exit }
  binnen { sub(/^[0-9]+ +/, ""); sub(/\(.*/, ""); print "  " $0 }
' "$spoor" | sort | uniq -c
