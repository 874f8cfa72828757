#!/usr/bin/env bash
# Draws the burial-history panel icons (24 x 24) at four times their size and scales them down:
#   tools/draw_histo_icons.sh resources/pdmv/Pdmv
set -euo pipefail
out=${1:?folder}
B='#2f6db5'; L='#dce8f6'; D='#1d4f8c'; G='#4a9a3c'; O='#e08a2c'; R='#c8453c'; Y='#e8d24a'; T='#d9c39a'
icon() { # path, draw arguments...
  local name=$1; shift
  convert -size 96x96 xc:none -strokewidth 5 "$@" -resize 24x24 "PNG32:$out/$name.png"
}
layered() { # path, three layer fills, more draw arguments...
  local name=$1 a=$2 b=$3 c=$4; shift 4
  icon "$name" -stroke "$D" -fill "$a" -draw "polygon 6,10 90,22 90,40 6,30" -fill "$b" \
    -draw "polygon 6,30 90,40 90,62 6,56" -fill "$c" -draw "polygon 6,56 90,62 90,86 6,86" "$@"
}
layered histo/images/histoFillNo none none none
layered histo/images/histoFillLitoBack "$Y" "$T" "$G"
layered histo/images/histoFillType "$Y" "$R" "$G"
layered histo/images/histoFillLayer '#b0b0b0' '#808080' '#d0d0d0'
layered histo/images/histoFillUser "$L" "$L" "$L" -stroke "$B" -strokewidth 3 \
  -draw "line 20,36 34,58" -draw "line 44,38 58,60" -draw "line 68,42 80,60"
layered histo/images/histoFill "$Y" "$T" "$G" -stroke none -fill "$B" -draw "polygon 60,4 92,4 76,20"
layered globals/images/histoFillLitoSymbol none none none -stroke none -fill "$D" \
  -draw "circle 26,24 26,20" -draw "circle 56,28 56,24" -draw "circle 30,46 30,42" -draw "circle 62,50 62,46" \
  -draw "circle 24,72 24,68" -draw "circle 56,74 56,70"
icon histo/images/histoIsobandsConfig -stroke none -fill "$B" -draw "rectangle 6,6 90,30" -fill "$G" -draw "rectangle 6,30 90,56" \
  -fill "$O" -draw "rectangle 6,56 90,90" -fill "$R" -draw "rectangle 6,78 90,90"
icon histo/images/histoIsolinesConfig -fill none -stroke "$B" -draw "bezier 4,20 30,10 60,34 92,22" \
  -stroke "$G" -draw "bezier 4,48 30,38 60,62 92,50" -stroke "$R" -draw "bezier 4,76 30,66 60,90 92,78"
