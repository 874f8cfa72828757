#!/usr/bin/env bash
# Draws the lithology dialogs' icons (24 x 24, the page icons 64 x 64) at four times their size
# and scales them down:
#   tools/draw_lithology_icons.sh resources/lithology/icons/lithologyManager_icons
set -euo pipefail
out=${1:?folder}
B='#2f6db5'; L='#dce8f6'; D='#1d4f8c'; G='#4a9a3c'; O='#e08a2c'; R='#c8453c'; Y='#e8cf5a'; K='#555555'
icon() { # size, name, draw arguments...
  local size=$1 name=$2; shift 2
  convert -size 96x96 xc:none -strokewidth 7 "$@" -resize ${size}x${size} "PNG32:$out/$name.png"
}
# The three bands of a lithology column, from x.
strata() { local x=$1 w=$2
  S=(-stroke none -fill "$Y" -draw "rectangle $x,8 $((x + w)),32" -fill "$O" -draw "rectangle $x,36 $((x + w)),60"
     -fill "$K" -draw "rectangle $x,64 $((x + w)),88")
}
icon 24 litoManagerAdd -stroke none -fill "$G" -draw "rectangle 40,12 56,84" -draw "rectangle 12,40 84,56"
icon 24 lithoManagerRemove -stroke none -fill "$R" -draw "rectangle 12,40 84,56"
icon 24 litoManagerCopy -fill white -stroke "$D" -draw "rectangle 32,8 84,68" -fill "$L" -draw "rectangle 12,28 64,88"
icon 24 litoManagerCut -fill none -stroke "$D" -draw "circle 28,72 28,58" -draw "circle 68,72 68,58" -draw "line 34,60 70,10" -draw "line 62,60 26,10"
icon 24 litoManagerPaste -fill "$O" -stroke "$D" -draw "rectangle 14,16 70,88" -fill white -draw "rectangle 40,36 86,90" -fill "$K" -stroke none -draw "rectangle 30,8 54,22"
icon 24 lithoManagerOpen -fill "$Y" -stroke "$D" -draw "polygon 8,24 36,24 44,32 88,32 88,84 8,84"
icon 24 lithoManagerSave -fill "$B" -stroke "$D" -draw "rectangle 10,10 86,86" -fill white -stroke none -draw "rectangle 24,14 72,40" -fill "$L" -draw "rectangle 28,56 68,84"
icon 24 litoManagerPreview -fill none -stroke "$D" -draw "rectangle 8,8 88,88" -stroke "$K" -strokewidth 5 -draw "line 8,30 30,8" -draw "line 8,58 58,8" -draw "line 8,86 86,8" -draw "line 36,88 88,36" -draw "line 64,88 88,64"
icon 24 lithoManagerSetColor -stroke none -fill "$R" -draw "circle 32,36 32,16" -fill "$G" -draw "circle 64,36 64,16" -fill "$B" -draw "circle 48,64 48,44"
icon 24 litoManagerCreateMix -stroke none -fill "$Y" -draw "polygon 8,88 48,8 48,88" -fill "$K" -draw "polygon 48,8 88,88 48,88"
icon 24 lithoManagerSetCategory -fill none -stroke "$D" -draw "line 20,12 20,84" -draw "line 20,30 52,30" -draw "line 20,72 52,72" -stroke none -fill "$G" -draw "rectangle 52,18 86,42" -fill "$O" -draw "rectangle 52,60 86,84"
strata 14 68
icon 64 lithoManagerLithology "${S[@]}"
icon 64 lithoManagerProperties "${S[@]}" -fill none -stroke "$D" -strokewidth 5 -draw "line 90,8 90,88" -draw "line 84,20 96,20" -draw "line 84,48 96,48" -draw "line 84,76 96,76"
strata 58 32
icon 64 lithoManagerMappings -stroke none -fill "$L" -draw "rectangle 4,16 40,80" "${S[@]}" -fill none -stroke "$D" -draw "line 40,48 56,48" -draw "polyline 48,40 56,48 48,56"
icon 24 paintbrush -stroke "$O" -strokewidth 12 -draw "line 72,14 36,62" -stroke none -fill "$D" -draw "polygon 30,56 44,70 22,90 10,84"
icon 24 lithoManagerLine -fill none -stroke "$D" -strokewidth 10 -draw "line 12,84 84,12"
icon 24 lithoManagerClear -fill "$B" -stroke "$D" -draw "polygon 20,44 52,12 84,44 52,76" -stroke none -fill "$B" -draw "circle 82,78 82,64"
icon 24 lithoManagerRubber -fill "$R" -stroke "$D" -draw "polygon 12,60 48,24 84,60 48,88" -fill white -draw "polygon 12,60 30,42 66,78 48,88"
icon 24 color_picker -stroke "$D" -strokewidth 10 -draw "line 22,74 62,34" -stroke none -fill "$K" -draw "circle 72,24 72,10" -fill "$B" -draw "polygon 10,86 22,74 28,80"
icon 24 ok -fill none -stroke "$G" -strokewidth 12 -draw "polyline 14,50 38,74 84,20"
icon 24 cancel -fill none -stroke "$R" -strokewidth 12 -draw "line 18,18 78,78" -draw "line 78,18 18,78"
# The mixture dialog's arrows live beside, in "images".
mkdir -p "$out/../images"
out="$out/../images"
icon 24 Forward -stroke none -fill "$B" -draw "polygon 20,12 80,48 20,84"
icon 24 Back -stroke none -fill "$B" -draw "polygon 76,12 16,48 76,84"
