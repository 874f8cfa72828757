#!/usr/bin/env bash
# Draws the cross-plot viewer's icons (22 x 22) at four times their size and scales them down:
#   tools/draw_crossplot_viewer_icons.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
viewer=$top/resources/displayviewer/multiCrossPlot/displayViewer_icons
charts=$top/resources/pdmv/Pdmv/globals/images
mkdir -p "$viewer"
B='#2f6db5'; L='#dce8f6'; D='#1d4f8c'; G='#4a9a3c'; O='#e08a2c'; R='#c8453c'
icon() { # file, draw arguments...
  local file=$1; shift
  convert -size 88x88 xc:none -strokewidth 6 "$@" -resize 22x22 "PNG32:$file"
}
icon "$viewer/displayViewerSelectCurvesForAxes.png" -fill none -stroke "$D" -draw "polyline 8,6 8,80 82,80" \
  -stroke none -fill "$B" -draw "circle 24,62 24,56" -draw "circle 36,48 36,42" \
  -fill "$L" -stroke "$B" -draw "rectangle 46,8 84,52" -draw "line 46,22 84,22" -draw "line 46,37 84,37"
icon "$viewer/displayViewerAddSeries.png" -stroke none -fill "$G" -draw "rectangle 36,10 52,78" -draw "rectangle 10,36 78,52"
icon "$viewer/displayViewerRemoveSeries.png" -stroke none -fill "$R" -draw "rectangle 10,36 78,52"
icon "$viewer/displayViewerEditSeries.png" -fill "$L" -stroke "$B" -draw "rectangle 8,8 62,80" \
  -stroke "$O" -strokewidth 10 -draw "line 36,62 78,20" -stroke none -fill "$D" -draw "polygon 30,70 34,56 44,66"
icon "$charts/trade_axes_icon.png" -fill none -stroke "$D" -draw "polyline 8,6 8,80 82,80" \
  -stroke "$O" -draw "line 26,62 70,18" -stroke none -fill "$O" -draw "polygon 76,12 54,18 70,34" -draw "polygon 20,68 42,62 26,46"
icon "$charts/image.png" -fill "$L" -stroke "$B" -draw "rectangle 6,12 82,76" -stroke none -fill "$O" -draw "circle 62,30 62,22" \
  -fill "$G" -draw "polygon 10,72 34,38 52,60 62,50 78,72"
icon "$charts/template_icon.png" -fill white -stroke "$D" -draw "polygon 14,6 62,6 78,22 78,82 14,82" \
  -stroke "$B" -draw "line 26,70 66,70" -draw "line 26,70 26,30" -fill none -stroke "$R" -draw "bezier 26,64 40,60 50,44 66,30"
icon "$charts/warning.png" -fill "#f4c430" -stroke "#8a6d00" -draw "polygon 44,6 84,80 4,80" \
  -stroke none -fill black -draw "rectangle 40,28 48,60" -draw "rectangle 40,66 48,74"
icon "$charts/filter.png" -fill "$L" -stroke "$B" -draw "polygon 6,10 82,10 52,46 52,78 36,70 36,46"
