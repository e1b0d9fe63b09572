#!/bin/sh
# Renders the demo form at the scales 1 and 1.5 (or those given) to PNG files
# in the folder given (default: the current folder), without a display.
# Build first: cmake --build build --target controls_schermbeeld
set -e
hier=$(cd "$(dirname "$0")/../../.." && pwd)
map=${1:-.}
[ $# -gt 0 ] && shift
mkdir -p "$map"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QUILOR_ROOT=${QUILOR_ROOT:-$(mktemp -d)} \
  "$hier/build/tests/controls_schermbeeld" "$map" "$@"
