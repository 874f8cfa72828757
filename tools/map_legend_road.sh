#!/usr/bin/env bash
# Walks an interpolated map in the real program: the project of map_marker_project opened, a map
# of the marker "Topo" made with Análise > "Criar Mapa...", its row ticked by its box in the map
# legend (the map legend opens on its colour classes), the map zoomed to 1:24.000 and scrolled,
# and the row unticked and ticked again (the zoom and the place shown stay). Screenshots go to $1
# (default docs/screenshots, named mapLegend_*.png). Clicks are at fixed places: a 1280x800
# virtual display without a window manager. Needs the targets zorna and map_marker_project, from
# $ZORNA_BIN (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$bin/map_marker_project" "$work/p" >/dev/null 2>&1
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/mapLegend_$1.png"; }
xdotool mousemove 62 38 click 1; sleep 2                       # Abrir projeto
xdotool type "$work/p/campo.zrn"; xdotool key Return; sleep 6
xdotool mousemove 272 8 click 1; sleep 1                        # Análise
xdotool mousemove 318 32 click 1; sleep 2.5                     # Criar Mapa...
xdotool mousemove 432 611 click 1; sleep 1.5                    # Prosseguir (wells)
xdotool mousemove 432 611 click 1; sleep 1.5                    # Prosseguir (properties)
xdotool mousemove 650 155 click 1; xdotool type "Topo"
xdotool mousemove 826 611 click 1; sleep 4                      # Ok
xdotool mousemove 853 154 click 1; sleep 3; shot ticked         # the map's box
xdotool mousemove 695 38 click 1; sleep 1.5                     # scales
xdotool mousemove 680 106 click 1; sleep 3                      # 1:24.000
xdotool mousemove 700 661 click 1; sleep 1                      # a page right
xdotool mousemove 830 450 click 1; sleep 1; shot zoomed         # a page down
xdotool mousemove 853 154 click 1; sleep 3; shot unticked       # the map's box again
xdotool mousemove 853 154 click 1; sleep 3; shot retyped        # and again
