#!/usr/bin/env bash
# Walks, as a user would, the style dialogs of the real program: a LAS 2.0 file with a GR curve
# imported into a fresh project, "Estilo..." opened on GR from the tree (both tabs, the legend),
# then Ferramentas > "Gerenciador de Semânticas..." on "Raios gama" (its three tabs).
# Screenshots go to $1 (default docs/screenshots: style_dialog_gr_*.png, semantic_editor_*.png).
# Clicks are at fixed places: a 1280x800 virtual display without a window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work/poco_gr.las" <<'PY'
import math, sys
head = """~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M 1000.0 : START DEPTH
STOP.M 1049.5 : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. POCO-GR-1 : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
~A
"""
with open(sys.argv[1], "w") as f:
    f.write(head + "".join("%.1f %.2f\n" % (1000 + 0.5 * i, 60 + 40 * math.sin(i / 7.0)) for i in range(100)))
PY
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/$1.png"; }
road_new_project RoadEstilo
road_choose_las "$work/poco_gr.las"
xdotool mousemove 317 654 click 1; sleep 1.5                  # Próximo: GR as "Raios gama"
xdotool mousemove 778 654 click 1; sleep 3                    # Concluir
xdotool mousemove 60 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
xdotool mousemove 118 155 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 175 211 click 1; sleep 1.5                  # Estilo...
shot style_dialog_gr_limits
xdotool mousemove 569 106 click 1; sleep 1                    # tab "Estilo"
xdotool mousemove 486 615 click 1; sleep 1                    # legend
shot style_dialog_gr_drawing_legend
xdotool key Escape; sleep 1
xdotool mousemove 259 8 click 1; sleep 1                      # Ferramentas
xdotool mousemove 340 32 click 1; sleep 2                     # Gerenciador de Semânticas...
xdotool mousemove 292 195 click 1; sleep 0.7                  # open "Radioatividade natural"
xdotool mousemove 360 223 click 1; sleep 1                    # "Raios gama"
shot semantic_editor_characteristics
xdotool mousemove 601 33 click 1; sleep 1
shot semantic_editor_limits
xdotool mousemove 664 33 click 1; sleep 1
shot semantic_editor_drawing
xdotool key Escape; sleep 0.5
