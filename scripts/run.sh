#!/usr/bin/env bash
# Installs what is missing, builds and starts Zorna (arguments go to the program).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The usage (-h, -?, /h, /?) first, before the set-up and the build, which take long on a fresh
# clone: the program's own text in its language, kept beside this script (a test compares them).
help=0
language=pt_BR
for arg in "$@"; do
  case "$arg" in
    -h|-\?|/h|/\?) help=1 ;;
    -language=en) language=en ;;
    -language=*) language=pt_BR ;;
  esac
done
if [ "$help" = 1 ]; then
  cat "$top/scripts/usage_$language.txt"
  exit 0
fi
"$top/scripts/setup.sh"
# Only the program and what it loads (its libraries, translations and manual), optimised with
# line tables for the crash log's stack: the tests and benchmarks are scripts/test.sh's.
export ZORNA_BUILD_TYPE=${ZORNA_BUILD_TYPE:-Release}
export ZORNA_BUILD_DIR=${ZORNA_BUILD_DIR:-$top/build-release}
export ZORNA_TARGETS=${ZORNA_TARGETS:-zorna zorna_manual}
"$top/scripts/build.sh"
build=$ZORNA_BUILD_DIR
if [ ! -x "$build/bin/zorna" ]; then
  echo "Build finished, but $build/bin/zorna is missing." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
Zorna is built ($build/bin/zorna), but this machine has no display to show its window.
Run it under a virtual X display (arguments go to the program):
  xvfb-run -a -s '-screen 0 1280x800x24' $0 $*
To see what it shows there, take a picture of the display after a few seconds:
  cd $top && xvfb-run -a -s '-screen 0 1280x800x24' \\
    bash -c '$build/bin/zorna -noAutoLoad & sleep 8; import -window root zorna.png; kill \$!'
MSG
  exit 1
fi
# Run from the source folder: the program looks for its "config" folder here first.
cd "$top"
exec "$build/bin/zorna" "$@"
