#!/usr/bin/env bash
# Walks, as a new user would, Projeto > Importar > "Projeto..." in the real program: two small
# projects written by marker_table_project (the destination without curves, the source with the run
# RUN1 in every well, renamed origem.zrn), the source chosen in the dialog, its tree partly checked
# (GR of one well, a whole well, one marker), Ok, and the undo entry. Screenshots go to $1 (default
# docs/screenshots, named importFromProject_*.png). Clicks are at fixed places: a 1280x800 virtual
# display without a window manager. Needs the targets zorna and marker_table_project.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$top/build/bin/marker_table_project" "$work/dst" >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$top/build/bin/marker_table_project" "$work/src" --curves >/dev/null 2>&1
mv "$work/src/campo.zrn" "$work/src/origem.zrn"
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/importFromProject_$1.png"; }
xdotool mousemove 62 38 click 1; sleep 2                       # Abrir projeto
xdotool type "$work/dst/campo.zrn"; xdotool key Return; sleep 4
xdotool mousemove 30 8 click 1; sleep 0.7                       # Projeto
xdotool mousemove 66 134 click 1; sleep 0.7                     # Importar
xdotool mousemove 285 177 click 1; sleep 2                      # Projeto...
xdotool mousemove 720 112 click 1; sleep 2                      # ...
xdotool type "$work/src/origem.zrn"; xdotool key Return; sleep 4
xdotool mousemove 289 161 click 1; sleep 1                      # Poços
xdotool mousemove 309 175 click 1; sleep 1                      # 7-ZR-1-RJS
xdotool mousemove 329 189 click 1; sleep 1                      # RUN1
xdotool mousemove 370 203 click 1; sleep 0.5                    # GR checked
xdotool mousemove 330 231 click 1; sleep 0.5                    # 7-ZR-2-RJS checked
xdotool mousemove 289 259 click 1; sleep 1                      # Marcadores
xdotool mousemove 309 273 click 1; sleep 1                      # Formação
xdotool mousemove 350 287 click 1; sleep 1; shot tree           # Base Sal checked
xdotool mousemove 605 523 click 1; sleep 3                      # Ok
xdotool mousemove 218 8 click 1; sleep 1; shot undoEntry        # Editar
xdotool key Escape; sleep 0.5
