#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# Components include only what docs/ARCHITECTURE.md allows them.
python3 "$top/scripts/check_layering.py"
start=$(date +%s)
"$top/scripts/build.sh"
built=$(date +%s)
build=${ZORNA_BUILD_DIR:-$top/build}
cd "$build"
status=0
ctest --output-on-failure -j "$(nproc)" || status=$?
echo "build: $((built - start)) s, tests: $(( $(date +%s) - built )) s"
exit $status
