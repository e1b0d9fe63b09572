#!/usr/bin/env bash
# The system calls a client of a whole pass over the benchmarks' client file:
# each benchmark runs under `strace -c -f`, less a run of BM_AlleenOpenen (the
# making and opening of the file), divided by its iterations and the 10,000
# clients. The plain reads measured beside the pass are in the figure too
# (about 0.05 a client a read).
# Usage: bench/tel-systeemaanroepen.sh [build folder] [benchmark...]
#        (default BM_LockedLezen BM_LockedLezenEnSchrijven BM_StatusHerberekening)
set -euo pipefail
bouw="${1:-build}"
shift || true
[ $# -gt 0 ] || set -- BM_LockedLezen BM_LockedLezenEnSchrijven BM_StatusHerberekening
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT
# Runs one benchmark under strace: its calls by name, and its iterations.
tel() {
  local naam="$1" uit="$2"
  QUILOR_ROOT="$werk/wortel" strace -c -f -o "$uit.strace" "$bouw/bench/quilor_bench" \
    --benchmark_filter="^$naam(/|\$)" --benchmark_format=json >"$uit.json" 2>/dev/null
  sed -n 's/^ *"iterations": \([0-9]*\),$/\1/p' "$uit.json" | head -1 >"$uit.iter"
  awk '$NF != "total" && $1 ~ /^[0-9.]+$/ { print $NF, $4 }' "$uit.strace" >"$uit.tel"
}
mkdir -p "$werk/wortel"
tel BM_AlleenOpenen "$werk/basis"
for b in "$@"; do
  tel "$b" "$werk/pass"
  iter="$(cat "$werk/pass.iter")"
  echo "$b ($iter iterations): system calls a client, less the opening"
  awk -v iter="$iter" '
    FNR == NR { basis[$1] = $2; next }
    { n = $2 - basis[$1]; if (n > 0) { per[$1] = n / iter / 10000; totaal += per[$1] } }
    END {
      for (k in per) if (per[k] >= 0.01) printf "  %-16s %6.2f\n", k, per[k]
      printf "  %-16s %6.2f\n", "total", totaal
    }' "$werk/basis.tel" "$werk/pass.tel" | sort -k2 -n -r
done
