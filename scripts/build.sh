#!/usr/bin/env bash
# Configures and builds Zorna in ./build (Ninja, unity build, precompiled headers, ccache outside
# the clone). ZORNA_BUILD_TYPE: RelWithDebInfo (the default: benchmarks, debugging) or CI (the
# tests' build, see scripts/test.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/zorna-ccache}
mkdir -p "$CCACHE_DIR" 2>/dev/null || export CCACHE_DIR="$HOME/.cache/zorna-ccache"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# With precompiled headers ccache cannot see the macros and time macros a source uses.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
build=${ZORNA_BUILD_DIR:-$top/build}
# ZORNA_ASAN=1: an AddressSanitizer and UndefinedBehaviorSanitizer build of its own (build-asan),
# for memory and undefined-behaviour checks by hand; undefined behaviour stops the program.
asan=()
if [ "${ZORNA_ASAN:-0}" = 1 ]; then
  build=${ZORNA_BUILD_DIR:-$top/build-asan}
  f="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  l="-fsanitize=address,undefined"
  asan=("-DCMAKE_C_FLAGS=$f" "-DCMAKE_CXX_FLAGS=$f" "-DCMAKE_EXE_LINKER_FLAGS=$l"
        "-DCMAKE_SHARED_LINKER_FLAGS=$l" "-DCMAKE_MODULE_LINKER_FLAGS=$l")
fi
# Clang where it is installed (scripts/setup.sh installs it): it compiles the tests in about half
# of GCC's time, as its precompiled headers keep their template instantiations. A build folder
# keeps the compiler it was configured with; CXX=g++ CC=gcc choose GCC for a new one.
if [ -z "${CXX:-}" ] && [ ! -f "$build/CMakeCache.txt" ] && command -v clang++ >/dev/null \
   && command -v clang >/dev/null; then
  export CC=clang CXX=clang++
fi
# Few compile jobs: larger unity batches, which parse the shared headers less often (16 sources
# instead of 8: a fifth less library compile); with more jobs the smaller batches keep them
# busy. Test batches likewise: 16 tests per program instead of 8 compile a folder's tests in a
# fifth to a third less (tests/pdmv, tests/pdmdb). On two cores, CI's, a component's sources and
# a folder's tests in one batch each: 64 of each took 770 s of processor time against 917 s with
# 32 sources and 16 tests, and one batch each 280-281 s against 291-308 s with 64 of each
# (the second batches of pdmv, sg, displayviewer, the application and their tests parsed the
# same headers again).
batch=()
if [ ! -f "$build/CMakeCache.txt" ]; then
  jobs=${ZORNA_JOBS:-$(nproc)}
  if [ "$jobs" -le 2 ]; then
    batch=(-DZORNA_UNITY_BATCH=256 -DZORNA_TEST_BATCH_SIZE=256)
  elif [ "$jobs" -le 4 ]; then
    batch=(-DZORNA_UNITY_BATCH=16 -DZORNA_TEST_BATCH_SIZE=16)
  fi
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# A folder configured with the same choices is not configured again (about 10 s): Ninja runs
# CMake by itself when a CMakeLists.txt or a globbed folder changed.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
configured=0
if [ $# -eq 0 ] && [ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ] \
   && [ "$(cache_value CMAKE_BUILD_TYPE)" = "${ZORNA_BUILD_TYPE:-RelWithDebInfo}" ] \
   && [ "$(cache_value CMAKE_UNITY_BUILD)" = "${ZORNA_UNITY:-ON}" ] \
   && [ "$(cache_value CMAKE_CXX_FLAGS)" = "${f:-}" ] \
   && { [ ${#launcher[@]} -eq 0 ] || [ -n "$(cache_value CMAKE_CXX_COMPILER_LAUNCHER)" ]; }; then
  configured=1
fi
if [ $configured = 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${ZORNA_BUILD_TYPE:-RelWithDebInfo} \
    -DCMAKE_UNITY_BUILD=${ZORNA_UNITY:-ON} "${launcher[@]}" "${asan[@]}" "${batch[@]}" "$@" >/dev/null
fi
# ZORNA_TARGETS: build only these targets (space separated).
targets=()
for t in ${ZORNA_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j "${ZORNA_JOBS:-$(nproc)}" "${targets[@]}"
