#!/usr/bin/env bash
# Configures and builds Zorna in ./build (Ninja, unity build, ccache outside the clone).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/zorna-ccache}
mkdir -p "$CCACHE_DIR" 2>/dev/null || export CCACHE_DIR="$HOME/.cache/zorna-ccache"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
build=${ZORNA_BUILD_DIR:-$top/build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${ZORNA_BUILD_TYPE:-RelWithDebInfo} \
  -DCMAKE_UNITY_BUILD=${ZORNA_UNITY:-ON} "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" -j "${ZORNA_JOBS:-$(nproc)}"
