#!/usr/bin/env bash
# Installs the Debian 12 packages Zorna needs (clang builds it, see scripts/build.sh) and those
# named as arguments; skips what is already installed.
set -euo pipefail
pkgs=(qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-tools-dev qt6-tools-dev-tools
      qt6-l10n-tools qt6-svg-dev qt6-image-formats-plugins qt6-5compat-dev liblua5.1-0-dev lua5.1 libtolua++5.1-dev
      libgdal-dev libudunits2-dev libudunits2-data pkg-config cmake ninja-build ccache mold clang clang-tools
      xvfb xauth imagemagick fonts-liberation2 sqlite3 python3 qt6-translations-l10n xdotool locales "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
