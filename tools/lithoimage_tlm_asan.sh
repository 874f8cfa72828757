#!/usr/bin/env bash
# The .tlm reader's tests (1,000 randomly damaged files among them) under AddressSanitizer and
# UndefinedBehaviorSanitizer, without an ASan build of the whole tree: the reader needs only its
# own three sources and Qt. Run after a normal build (for the export header):
#   tools/lithoimage_tlm_asan.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/lib/qt6/libexec/moc "$top/tests/lithoimage/tst_liMappingFile.cpp" -o "$work/tst_liMappingFile.moc"
# shellcheck disable=SC2046
g++ -std=c++17 -O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -fPIC -I"$work" \
  -I"$top/fonte/comp/lithoimage/inc" -I"$top/fonte/comp/pdm/inc" -I"$build/fonte/comp/lithoimage/export" \
  -DLITHOIMAGE_STATIC_DEFINE -DZORNA_TEST_DATA="\"$top/tests/data\"" \
  "$top/tests/lithoimage/tst_liMappingFile.cpp" "$top/fonte/comp/lithoimage/src/liMappingFile.cpp" \
  "$top/fonte/comp/lithoimage/src/liLegendItem.cpp" "$top/fonte/comp/lithoimage/src/liImageOps.cpp" \
  $(pkg-config --cflags --libs Qt6Core Qt6Gui Qt6Test) -o "$work/tst_liMappingFile_asan"
QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1 "$work/tst_liMappingFile_asan"
