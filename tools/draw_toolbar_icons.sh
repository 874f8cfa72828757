#!/usr/bin/env bash
# Draws the 24 x 24 tool-bar and file-kind icons that had no picture (the multi-well tool bar's
# datum, positioning, merge and header icons, the project tree dock's, the file viewer's file
# kinds, the key/value table's, the event chart's reload, the map wizard's arrows), at four times
# their size, scaled down, in the flat style of their neighbours:  tools/draw_toolbar_icons.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
B='#2f6db5'; K='#333333'; G='#3a8a34'; R='#c0392b'; Y='#e0b020'; P='#f4f4f4'
pdmv=$top/resources/pdmv/Pdmv; app=$top/resources/application/icons
mkdir -p "$top/resources/qtutil/keyValueTable/qt_icons" "$top/resources/mapgengui/analysis/icons" \
         "$top/resources/bmiviewer/displayViewer_icons"
draw() { # out, then convert drawing arguments on a 96 x 96 canvas
  local out=$1; shift
  convert -size 96x96 xc:none "$@" -resize 24x24 "PNG32:$out"
}
# A page with its corner folded, to carry a file kind's mark.
page=(-fill "$P" -stroke "$K" -strokewidth 5 -draw "polygon 16,6 60,6 80,26 80,90 16,90 16,6"
      -fill '#cccccc' -draw "polygon 60,6 60,26 80,26")
wells=(-fill '#e8e8e8' -stroke "$K" -strokewidth 5 -draw "rectangle 10,8 26,88" -draw "rectangle 40,8 56,88"
       -draw "rectangle 70,8 86,88")

draw "$pdmv/sections/images/alignDatum.png" "${wells[@]}" -stroke "$R" -strokewidth 9 -draw "line 2,48 94,48"
draw "$pdmv/sections/images/clearDatum.png" "${wells[@]}" -stroke "$R" -strokewidth 7 -draw "line 2,40 94,40" \
  -stroke "$K" -strokewidth 10 -draw "line 46,56 88,92" -draw "line 88,56 46,92"
draw "$pdmv/sections/images/sectionPositioning.png" \
  -fill '#e8e8e8' -stroke "$K" -strokewidth 5 -draw "rectangle 8,8 24,60" -draw "rectangle 40,8 56,60" \
  -draw "rectangle 72,8 88,60" -stroke "$B" -strokewidth 7 -draw "line 10,80 86,80" \
  -fill "$B" -stroke none -draw "polygon 2,80 18,68 18,92" -draw "polygon 94,80 78,68 78,92"
draw "$pdmv/sections/images/mergePolygons.png" \
  -fill '#9fc3e8' -stroke "$B" -strokewidth 5 -draw "polygon 6,30 40,10 58,40 36,70 10,62" \
  -fill '#b5dba9' -stroke "$G" -draw "polygon 40,34 76,24 90,60 62,88 34,72" \
  -stroke "$K" -strokewidth 6 -fill none -draw "polyline 6,30 40,10 52,31 76,24 90,60 62,88 34,72 10,62 6,30"
draw "$pdmv/globals/images/header.png" -fill white -stroke "$K" -strokewidth 5 -draw "rectangle 8,10 88,86" \
  -fill "$B" -stroke "$K" -draw "rectangle 8,10 88,38" -stroke white -strokewidth 5 -draw "line 20,24 76,24" \
  -stroke '#999999' -strokewidth 4 -draw "line 30,38 30,86" -draw "line 60,38 60,86"
draw "$pdmv/globals/images/filesave.png" -fill "$B" -stroke "$K" -strokewidth 4 \
  -draw "polygon 8,8 78,8 88,18 88,88 8,88" -fill white -draw "rectangle 22,8 70,38" \
  -fill "$B" -stroke none -draw "rectangle 52,14 62,32" -fill '#dddddd' -stroke "$K" -draw "rectangle 20,54 76,88"
draw "$pdmv/histo/images/histoShowDock.png" -fill white -stroke "$K" -strokewidth 5 -draw "rectangle 6,10 90,86" \
  -fill '#dfe8f3' -draw "rectangle 60,10 90,86" -fill "$B" -stroke none -draw "rectangle 14,60 24,80" \
  -draw "rectangle 28,36 38,80" -draw "rectangle 42,50 52,80" -fill "$K" -draw "rectangle 66,22 84,28" \
  -draw "rectangle 66,36 84,42" -draw "rectangle 66,50 84,56"
draw "$top/resources/bmiviewer/displayViewer_icons/displayViewerEventChartReload.png" \
  -fill none -stroke "$G" -strokewidth 11 -draw "arc 16,16 80,80 20,300" \
  -fill "$G" -stroke none -draw "polygon 62,6 90,30 58,42"
draw "$top/resources/qtutil/keyValueTable/qt_icons/keyValueAdd.png" -fill "$G" -stroke none \
  -draw "rectangle 40,12 56,84" -draw "rectangle 12,40 84,56"
draw "$top/resources/qtutil/keyValueTable/qt_icons/keyValueRemove.png" -fill "$R" -stroke none -draw "rectangle 12,40 84,56"
draw "$top/resources/mapgengui/analysis/icons/analysisRight.png" -fill "$G" -stroke "$K" -strokewidth 4 \
  -draw "polygon 10,34 50,34 50,12 88,48 50,84 50,62 10,62"
draw "$top/resources/mapgengui/analysis/icons/analysisLeft.png" -fill "$G" -stroke "$K" -strokewidth 4 \
  -draw "polygon 86,34 46,34 46,12 8,48 46,84 46,62 86,62"
draw "$app/projectTreeFilter.png" -fill "$B" -stroke "$K" -strokewidth 4 \
  -draw "polygon 8,10 88,10 56,48 56,84 40,92 40,48"
draw "$app/projectTreeViewMode.png" -fill none -stroke "$K" -strokewidth 5 \
  -draw "line 20,22 20,74" -draw "line 20,48 40,48" -draw "line 20,74 40,74" \
  -fill "$B" -stroke none -draw "rectangle 8,8 32,28" -fill "$G" -draw "rectangle 44,38 88,58" \
  -fill "$Y" -draw "rectangle 44,64 88,84"
draw "$app/fileOk.png" "${page[@]}" -fill none -stroke "$G" -strokewidth 11 -draw "polyline 28,56 44,72 72,40"
draw "$app/fileBroken.png" "${page[@]}" -stroke "$R" -strokewidth 10 -draw "line 30,40 66,76" -draw "line 66,40 30,76"
draw "$app/fileTypeUnknown.png" "${page[@]}" -fill "$K" -stroke none -font DejaVu-Sans-Bold -pointsize 52 \
  -gravity center -annotate +0+8 "?"
draw "$app/fileTypeMap.png" "${page[@]}" -fill '#b5dba9' -stroke "$G" -strokewidth 4 \
  -draw "polygon 26,40 44,34 56,40 70,34 70,80 56,86 44,80 26,86" -fill "$R" -stroke none -draw "circle 50,58 50,51"
draw "$app/fileTypeShape.png" "${page[@]}" -fill '#9fc3e8' -stroke "$B" -strokewidth 5 \
  -draw "polygon 28,48 50,34 70,52 60,80 32,76" -fill "$K" -stroke none -draw "circle 28,48 28,43" \
  -draw "circle 50,34 50,29" -draw "circle 70,52 70,47" -draw "circle 60,80 60,75" -draw "circle 32,76 32,71"
draw "$app/fileTypeGrid.png" "${page[@]}" -stroke "$B" -strokewidth 4 -draw "line 26,42 70,42" -draw "line 26,58 70,58" \
  -draw "line 26,74 70,74" -draw "line 34,34 34,82" -draw "line 48,34 48,82" -draw "line 62,34 62,82"
draw "$app/fileTypeImage.png" "${page[@]}" -fill '#cfe3f7' -stroke "$B" -strokewidth 4 -draw "rectangle 24,36 72,80" \
  -fill "$G" -stroke none -draw "polygon 26,78 42,54 54,70 60,62 70,78" -fill "$Y" -draw "circle 60,46 60,41"
draw "$app/fileTypeUserIcon.png" "${page[@]}" -fill "$Y" -stroke "$K" -strokewidth 3 \
  -draw "polygon 48,30 55,50 76,50 59,62 65,82 48,70 31,82 37,62 20,50 41,50"
draw "$app/fileTypeLitoPattern.png" "${page[@]}" -fill '#f2e2a0' -stroke "$K" -strokewidth 3 -draw "rectangle 24,34 72,82" \
  -fill "$K" -stroke none -draw "circle 32,44 32,41" -draw "circle 48,44 48,41" -draw "circle 64,44 64,41" \
  -draw "circle 40,58 40,55" -draw "circle 56,58 56,55" -draw "circle 32,72 32,69" -draw "circle 48,72 48,69" \
  -draw "circle 64,72 64,69"
draw "$app/fileTypeSavedView.png" "${page[@]}" -fill white -stroke "$B" -strokewidth 5 \
  -draw "ellipse 48,60 24,14 0,360" -fill "$B" -stroke none -draw "circle 48,60 48,52"

# The project tree's actions (":/globalData/icons/"): the kind of item, with a plus to create and
# a cross to remove it.
gd=$app
plus=(-fill "$G" -stroke none -draw "rectangle 66,52 78,92" -draw "rectangle 52,66 92,78")
cross=(-stroke "$R" -strokewidth 10 -draw "line 56,56 88,88" -draw "line 88,56 56,88")
well=(-fill none -stroke "$K" -strokewidth 6 -draw "line 30,30 30,90" -fill white -draw "circle 30,22 30,10")
section=(-fill none -stroke "$B" -strokewidth 7 -draw "polyline 6,60 28,24 52,44 86,10"
         -fill white -stroke "$K" -strokewidth 5 -draw "circle 28,24 28,16" -draw "circle 52,44 52,36")
group=(-fill white -stroke "$K" -strokewidth 5 -draw "rectangle 6,8 62,64" -stroke "$B" -strokewidth 4
       -draw "line 6,24 62,24" -draw "line 6,40 62,40" -draw "line 24,8 24,64" -draw "line 44,8 44,64")
curve=(-fill none -stroke "$R" -strokewidth 6 -draw "polyline 30,4 18,16 36,28 14,40 32,52 20,64 34,76 26,88"
       -stroke "$K" -strokewidth 4 -draw "line 6,4 6,90")
strata=(-stroke "$K" -strokewidth 4 -fill '#f2e2a0' -draw "rectangle 6,10 70,30" -fill '#b5dba9' -draw "rectangle 6,30 70,50"
        -fill '#c9b18c' -draw "rectangle 6,50 70,70")
draw "$gd/globalDataView.png" -fill white -stroke "$B" -strokewidth 7 -draw "ellipse 48,48 40,24 0,360" \
  -fill "$B" -stroke none -draw "circle 48,48 48,34" -fill white -draw "circle 42,42 42,38"
draw "$gd/globalDataCreateWell.png" "${well[@]}" "${plus[@]}"
draw "$gd/globalDataRemoveWell.png" "${well[@]}" "${cross[@]}"
draw "$gd/globalDataRemoveSection.png" "${section[@]}" "${cross[@]}"
draw "$gd/globalDataCreateCurGroup.png" "${group[@]}" "${plus[@]}"
draw "$gd/globalDataRemoveCurGroup.png" "${group[@]}" "${cross[@]}"
draw "$gd/globalDataCreateCur.png" "${curve[@]}" "${plus[@]}"
draw "$gd/globalDataRemoveCur.png" "${curve[@]}" "${cross[@]}"
draw "$gd/globalDataStyle.png" -fill '#c8a26a' -stroke "$K" -strokewidth 4 -draw "polygon 56,6 90,40 58,58 38,38" \
  -fill "$B" -draw "polygon 38,38 58,58 36,84 12,90 18,64" -fill none -stroke "$R" -strokewidth 6 -draw "line 44,48 50,54"
draw "$gd/globalDataProperties.png" -fill "$P" -stroke "$K" -strokewidth 5 -draw "rectangle 14,6 82,90" \
  -stroke "$B" -strokewidth 6 -draw "line 26,26 70,26" -draw "line 26,44 70,44" -draw "line 26,62 56,62" \
  -draw "line 26,78 62,78"
draw "$gd/globalDataCreateModel.png" "${strata[@]}" "${plus[@]}"
draw "$gd/globalDataExecSimulation.png" "${strata[@]}" -fill "$G" -stroke "$K" -strokewidth 4 \
  -draw "polygon 48,44 92,68 48,92"
draw "$gd/globalDataConfigZone.png" -fill '#dfe8f3' -stroke none -draw "rectangle 4,30 92,62" \
  -stroke "$B" -strokewidth 6 -draw "line 4,30 92,30" -draw "line 4,62 92,62" \
  -fill "$K" -stroke none -draw "circle 70,72 70,56" -fill '#dfe8f3' -draw "circle 70,72 70,66" \
  -stroke "$K" -strokewidth 8 -draw "line 70,50 70,94" -draw "line 48,72 92,72" -draw "line 55,57 85,87" -draw "line 85,57 55,87" \
  -fill '#dfe8f3' -stroke "$K" -strokewidth 3 -draw "circle 70,72 70,64"
