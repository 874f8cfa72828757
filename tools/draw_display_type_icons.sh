#!/usr/bin/env bash
# Draws the display-type icons (22 x 22) at four times their size and scales them down:
#   tools/draw_display_type_icons.sh resources/displayorg/displayType/displayViewer_icons
set -euo pipefail
out=${1:?folder}
B='#2f6db5'; L='#dce8f6'; D='#1d4f8c'; G='#4a9a3c'; O='#e08a2c'; R='#c8453c'
icon() { # name, draw arguments...
  local name=$1; shift
  convert -size 88x88 xc:none -strokewidth 6 "$@" -resize 22x22 "PNG32:$out/$name.png"
}
icon displayTypeAbout -fill "$L" -stroke "$B" -draw "circle 44,44 44,8" \
  -stroke none -fill "$B" -draw "circle 44,24 44,17" -draw "roundrectangle 38,36 50,72 3,3"
icon displayTypeBoxplot -fill none -stroke "$B" -draw "line 44,6 44,22" -draw "line 44,66 44,82" \
  -draw "line 32,6 56,6" -draw "line 32,82 56,82" -fill "$L" -draw "rectangle 22,22 66,66" -draw "line 22,44 66,44"
icon displayTypeCrossPlot -fill none -stroke "$D" -draw "polyline 10,6 10,78 84,78" -stroke none -fill "$B" \
  -draw "circle 26,62 26,55" -draw "circle 40,50 40,43" -draw "circle 52,54 52,47" -draw "circle 60,34 60,27" -draw "circle 74,20 74,13"
icon displayTypeDefault -fill "$L" -stroke "$B" -draw "rectangle 8,12 80,76" -fill "$B" -draw "rectangle 8,12 80,26"
icon displayTypeDupSamplesTable -fill white -stroke "$D" -draw "rectangle 26,6 82,58" -draw "line 26,24 82,24" -draw "line 54,6 54,58" \
  -fill "$L" -stroke "$B" -draw "rectangle 6,30 62,82" -draw "line 6,48 62,48" -draw "line 6,66 62,66" -draw "line 34,30 34,82"
icon displayTypeEventChart -fill none -stroke "$D" -draw "line 8,80 80,80" -stroke none \
  -fill "$B" -draw "rectangle 10,10 50,24" -fill "$G" -draw "rectangle 30,32 72,46" -fill "$O" -draw "rectangle 20,54 62,68"
icon displayTypeGeo -fill "$L" -stroke "$B" -draw "polygon 6,16 30,8 58,16 82,8 82,72 58,80 30,72 6,80" \
  -fill none -stroke "$G" -strokewidth 4 -draw "ellipse 44,44 24,16 0,360" -draw "ellipse 44,44 11,7 0,360"
icon displayTypeImage -fill "$L" -stroke "$B" -draw "rectangle 6,12 82,76" -stroke none -fill "$O" -draw "circle 62,30 62,22" \
  -fill "$G" -draw "polygon 10,72 34,38 52,60 62,50 78,72"
icon displayTypeLayer -stroke none -fill "$O" -draw "rectangle 6,8 82,28" -fill "$G" -draw "rectangle 6,34 82,54" \
  -fill "$B" -draw "rectangle 6,60 82,80"
icon displayTypeMarker -fill none -stroke "$D" -draw "line 22,4 22,84" -stroke "$R" -draw "line 22,28 80,28" \
  -stroke "$G" -draw "line 22,58 80,58" -stroke none -fill "$R" -draw "polygon 80,18 80,38 66,28" -fill "$G" -draw "polygon 80,48 80,68 66,58"
icon displayTypeModeling -fill none -stroke "$B" -draw "bezier 6,10 40,14 60,40 82,80" -stroke "$G" -draw "bezier 6,30 40,34 60,56 82,84" \
  -stroke "$O" -draw "bezier 6,50 30,54 56,70 82,86"
icon displayTypeMultiWell -fill "$L" -stroke "$B" -strokewidth 5 -draw "rectangle 6,6 26,82" -draw "rectangle 34,6 54,82" -draw "rectangle 62,6 82,82" \
  -stroke "$R" -draw "polyline 16,30 44,44 72,38"
icon displayTypeReport -fill white -stroke "$B" -draw "polygon 14,4 60,4 76,20 76,84 14,84" -fill none -strokewidth 5 \
  -draw "line 24,34 66,34" -draw "line 24,50 66,50" -draw "line 24,66 54,66"
icon displayTypeStatsGraph -fill none -stroke "$D" -draw "line 6,82 82,82" -stroke none -fill "$B" \
  -draw "rectangle 10,56 24,80" -draw "rectangle 28,30 42,80" -draw "rectangle 46,14 60,80" -draw "rectangle 64,46 78,80"
icon displayTypeStatsTable -fill "$L" -stroke "$B" -draw "rectangle 6,8 82,80" -draw "line 6,30 82,30" -draw "line 36,8 36,80" \
  -stroke none -fill "$B" -draw "rectangle 44,40 74,50" -draw "rectangle 44,58 62,68"
icon displayTypeTable -fill "$L" -stroke "$B" -draw "rectangle 6,8 82,80" -draw "line 6,32 82,32" -draw "line 6,56 82,56" \
  -draw "line 32,8 32,80" -draw "line 58,8 58,80"
icon displayTypeWell -fill white -stroke "$B" -draw "rectangle 14,4 74,84" -fill none -stroke "$R" -strokewidth 5 \
  -draw "polyline 44,6 34,18 52,30 30,42 56,54 38,66 48,82"
icon displayTypeWellZone -fill white -stroke "$B" -draw "rectangle 14,4 74,84" -stroke none -fill "$O" -draw "rectangle 17,32 71,58" \
  -fill none -stroke "$D" -strokewidth 4 -draw "line 14,32 74,32" -draw "line 14,58 74,58"
