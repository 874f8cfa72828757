#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# Debian's interpreter (setup.sh installs it), as the build's: a version manager's shim first in
# PATH costs ten times its start.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
# Components include only what docs/ARCHITECTURE.md allows them.
"$py" "$top/scripts/check_layering.py"
# Toolkit objects keep no raw pointer they neither own nor observe.
"$py" "$top/scripts/check_sg_pointers.py"
# The tests' build type (optimised, line tables only) in a folder of its own, so that it and the
# RelWithDebInfo build of scripts/build.sh do not rebuild each other.
export ZORNA_BUILD_TYPE=${ZORNA_BUILD_TYPE:-CI}
export ZORNA_BUILD_DIR=${ZORNA_BUILD_DIR:-$top/build-ci}
build=$ZORNA_BUILD_DIR
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/zorna-ccache}
mkdir -p "$CCACHE_DIR" 2>/dev/null || export CCACHE_DIR="$HOME/.cache/zorna-ccache"
have_ccache=0
command -v ccache >/dev/null && have_ccache=1
[ $have_ccache = 1 ] && ccache --zero-stats >/dev/null
start=$(date +%s)
"$top/scripts/build.sh"
built=$(date +%s)
cd "$build"
status=0
# The sources this branch changes compile on their own, without unity batches or the precompiled
# header (seconds; the whole tree takes 17 min on six cores: scripts/check_sources_alone.py --all).
"$py" "$top/scripts/check_sources_alone.py" --no-pch || status=1
# Tests write only in their temporary folders: what they added or changed in the checkout or the
# build's shared folders fails the run (scripts/test_sandbox.py).
"$py" "$top/scripts/test_sandbox.py" snapshot "$build"
# ctest starts the entries it knows to be long first, so that two cores stay busy to the end; a
# new build folder has no times of its own yet, and takes those of a 2-core CI run
# (scripts/ctest_costs.txt, in ctest's format) until ctest writes its own there.
costs="$build/Testing/Temporary/CTestCostData.txt"
if [ ! -f "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp "$top/scripts/ctest_costs.txt" "$costs"
fi
# One entry more than cores: an entry waiting on a timer or a child process leaves its core to the
# next (on two cores 17 s of 261, against one entry per core).
ctest --output-on-failure -j "$(( $(nproc) + 1 ))" || status=$?
"$py" "$top/scripts/test_sandbox.py" compare "$build" || status=1
echo "build: $((built - start)) s, tests: $(( $(date +%s) - built )) s"
if [ $have_ccache = 1 ]; then
  # The compiler cache's hit rate over this build (cacheable compilations only).
  ccache --print-stats 2>/dev/null | awk -F'\t' '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hit += $2 }
    $1 == "cache_miss" { miss += $2 }
    END { n = hit + miss; printf "ccache: %d hits, %d misses, hit rate %.1f%%\n", hit, miss, n ? 100 * hit / n : 0 }'
fi
exit $status
