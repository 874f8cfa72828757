#!/usr/bin/env bash
# Walks, as a new user would, the map legend's "Estilo..." in the real program: the project of
# map_project opened, the first section's row selected and right-clicked, its line made 4 px thick
# in the style dialog, the undo entry, and the undo. Screenshots go to $1 (default
# docs/screenshots, named mapStyle_*.png). Clicks are at fixed places: a 1280x800 virtual display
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
shot() { import -window root "$out/mapStyle_$1.png"; }
xdotool mousemove 62 38 click 1; sleep 2                       # Abrir projeto
xdotool type "$work/p/campo.zrn"; xdotool key Return; sleep 6
shot open
xdotool mousemove 910 153 click 1; sleep 1                      # Seção A
xdotool mousemove 910 153 click 3; sleep 1.5; shot menu
xdotool mousemove 940 165 click 1; sleep 2.5; shot dialog       # Estilo...
xdotool mousemove 660 353 click 1; xdotool key ctrl+a; xdotool type "4"; xdotool key Tab; sleep 0.5
xdotool mousemove 704 436 click 1; sleep 2; shot restyled       # Ok
xdotool mousemove 218 8 click 1; sleep 1; shot undoEntry        # Editar
xdotool mousemove 300 32 click 1; sleep 2; shot undone          # Desfazer
