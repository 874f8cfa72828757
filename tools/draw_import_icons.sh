#!/usr/bin/env bash
# Draws the text-import wizard's icons (24 x 24) at four times their size and scales them down:
#   tools/draw_import_icons.sh resources/import/import/sps_icons resources/import/globalData/icons
set -euo pipefail
out=${1:?folder}
other=${2:?folder of the remove icon}
B='#2f6db5'; L='#dce8f6'; D='#1d4f8c'; G='#4a9a3c'; O='#e08a2c'; R='#c8453c'; Y='#e8cf5a'; K='#555555'
icon() { # folder, name, draw arguments...
  local dir=$1 name=$2; shift 2
  convert -size 96x96 xc:none -strokewidth 7 "$@" -resize 24x24 "PNG32:$dir/$name.png"
}
# A small table: rows of cells, the marked row or column filled.
grid=(-fill white -stroke "$K" -strokewidth 5 -draw "rectangle 8,8 88,88" -draw "line 8,34 88,34" -draw "line 8,61 88,61" -draw "line 35,8 35,88" -draw "line 62,8 62,88")
rowMark() { M=(-stroke none -fill "$1" -draw "rectangle 11,37 85,58"); }
colMark() { M=(-stroke none -fill "$1" -draw "rectangle 38,11 59,85"); }
cross=(-stroke "$R" -strokewidth 10 -draw "line 52,52 88,88" -draw "line 88,52 52,88")
undo=(-fill none -stroke "$G" -strokewidth 9 -draw "arc 44,44 92,92 180,90" -fill "$G" -stroke none -draw "polygon 36,66 52,66 44,80")
play=(-stroke none -fill "$G" -draw "polygon 56,52 90,70 56,88")
stop=(-stroke none -fill "$R" -draw "rectangle 56,54 88,86")
icon "$out" openFile -fill "$Y" -stroke "$D" -draw "polygon 8,24 36,24 44,32 88,32 88,84 8,84"
icon "$out" index -stroke none -fill "$D" -draw "rectangle 20,8 40,88" -fill "$O" -draw "rectangle 48,20 80,32" -draw "rectangle 48,44 80,56" -draw "rectangle 48,68 80,80"
icon "$out" addCurrentSpaceSeparator -fill none -stroke "$K" -strokewidth 5 -draw "line 8,20 40,20" -draw "line 8,48 40,48" -draw "line 8,76 40,76" -stroke "$D" -strokewidth 8 -draw "line 48,8 48,88" -stroke none -fill "$G" -draw "rectangle 62,44 90,52" -draw "rectangle 72,34 80,62"
rowMark "$L"; icon "$out" startRowSelection "${grid[@]}" "${M[@]}" "${play[@]}"
rowMark "$L"; icon "$out" finishRowSelection "${grid[@]}" "${M[@]}" "${stop[@]}"
rowMark "$O"; icon "$out" removeLines "${grid[@]}" "${M[@]}" "${cross[@]}"
rowMark "$O"; icon "$out" cancelRemoveLines "${grid[@]}" "${M[@]}" "${undo[@]}"
colMark "$L"; icon "$out" startColumnSelection "${grid[@]}" "${M[@]}" "${play[@]}"
colMark "$L"; icon "$out" finishColumnSelection "${grid[@]}" "${M[@]}" "${stop[@]}"
colMark "$O"; icon "$out" removeColumns "${grid[@]}" "${M[@]}" "${cross[@]}"
colMark "$O"; icon "$out" cancelRemoveColumns "${grid[@]}" "${M[@]}" "${undo[@]}"
icon "$other" globalDataRemove -stroke "$R" -strokewidth 14 -draw "line 20,20 76,76" -draw "line 76,20 20,76"
