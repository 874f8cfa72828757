#!/usr/bin/env bash
# Walks the map's locator in the real program: the project of map_project opened, the map zoomed
# to 1:24.000 and scrolled to the middle, the locator chosen and the pointer moved over the map;
# the coordinate tips must sit in the view, at the crosshair. Screenshots go to $1 (default
# docs/screenshots, named mapLocator_*.png). Clicks are at fixed places: a 1280x800 virtual display
# without a window manager. Needs the targets zorna and map_project.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$top/build/bin/map_project" "$work/p" >/dev/null 2>&1
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/mapLocator_$1.png"; }
xdotool mousemove 62 38 click 1; sleep 2                       # Abrir projeto
xdotool type "$work/p/campo.zrn"; xdotool key Return; sleep 6
xdotool mousemove 695 38 click 1; sleep 1.5                     # scales
xdotool mousemove 680 106 click 1; sleep 3; shot zoomed         # 1:24.000
xdotool mousemove 700 661 click 1; sleep 1; xdotool click 1; sleep 1   # two pages right
xdotool mousemove 830 450 click 1; sleep 1; xdotool click 1; sleep 1   # two pages down
xdotool mousemove 365 38 click 1; sleep 1                       # Localizador
xdotool mousemove 560 380; sleep 0.5; xdotool mousemove 565 385; sleep 1.5; shot scrolled
