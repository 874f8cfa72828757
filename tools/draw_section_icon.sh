#!/usr/bin/env bash
# Draws the map's "Criar seção via mapa..." icon (24 x 24): a section line through three wells and
# a plus, at four times its size, scaled down:
#   tools/draw_section_icon.sh resources/import/globalData/icons
set -euo pipefail
out=${1:?folder}
B='#2f6db5'; K='#333333'; G='#4a9a3c'
convert -size 96x96 xc:none \
  -fill none -stroke "$B" -strokewidth 7 -draw "polyline 10,74 36,36 62,58 88,14" \
  -fill white -stroke "$K" -strokewidth 5 -draw "circle 10,74 10,64" -draw "circle 36,36 36,26" -draw "circle 62,58 62,48" \
  -stroke "$G" -strokewidth 10 -draw "line 72,70 72,94" -draw "line 60,82 84,82" \
  -resize 24x24 "PNG32:$out/globalDataCreateSection.png"
