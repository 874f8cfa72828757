#!/usr/bin/env bash
# Walks, as a new user would, the road of an outside lithology code curve in the real program:
# a LAS 2.0 file imported into a fresh project, its LITH curve mapped from the tree with the default
# mapping, the result shown in the well viewer's lithology column, then the mapping undone.
# Screenshots go to $1 (default docs/screenshots, named lithologyRoad_*.png). Clicks are at fixed
# places: a 1280x800 virtual display without a window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work/poco_lito.las" <<'PY'
import sys
codes = [10] * 20 + [30] * 20 + [40] * 20 + [20] * 20 + [50] * 20
head = """~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M 1000.0 : START DEPTH
STOP.M 1049.5 : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. POCO-LITO-1 : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
LITH. : LITHOLOGY CODE
~A
"""
with open(sys.argv[1], "w") as f:
    f.write(head + "".join("%.1f %d\n" % (1000 + 0.5 * i, c) for i, c in enumerate(codes)))
PY
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/lithologyRoad_$1.png"; }
road_new_project RoadLito
road_choose_las "$work/poco_lito.las"
xdotool mousemove 317 654 click 1; sleep 1.5; shot import     # Próximo: LITH as "Litologia (dados externos)"
xdotool mousemove 778 654 click 1; sleep 3                    # Concluir
xdotool mousemove 60 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
xdotool mousemove 122 155 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 210 343 click 1; sleep 1.5; shot mappingList # Mapear litologia...
xdotool mousemove 600 486 click 1; sleep 2; shot topsOrBases
xdotool mousemove 742 400 click 1; sleep 2                    # Topos
xdotool mousemove 77 267 click 1; sleep 1
xdotool mousemove 180 281 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 300 313; sleep 0.8; xdotool mousemove 420 315; sleep 0.3
xdotool mousemove 473 315 click 1; sleep 3; shot columnMapped # Visualizar como > Perfil de poço
xdotool mousemove 160 450 click 1; sleep 0.3
xdotool mousemove 218 8 click 1; sleep 1; shot undoEntry      # Editar: "Desfazer - Mapeamento de litologia"
xdotool key Escape; sleep 0.5
xdotool key ctrl+z; sleep 2; shot columnUndone
