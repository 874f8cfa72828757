#!/usr/bin/env bash
# Installs what is missing, builds and starts Zorna.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
build=${ZORNA_BUILD_DIR:-$top/build}
if [ -x "$build/bin/zorna" ]; then
  exec "$build/bin/zorna" "$@"
fi
echo "Build finished. The application shell is not built yet: there is no program to start."
