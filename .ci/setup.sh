#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
set -euo pipefail
pakketten=(cmake ninja-build g++ pkg-config qt6-base-dev libpugixml-dev libxlsxwriter-dev
           libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
           adwaita-icon-theme libxml2-utils poppler-utils fonts-liberation libpoppler-qt6-dev zlib1g-dev
           qt6-translations-l10n)
ontbreekt=()
for p in "${pakketten[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
  echo "Installing: ${ontbreekt[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing and there is no sudo to install them; as root run:" >&2
      echo "  apt-get install ${ontbreekt[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}"
fi
