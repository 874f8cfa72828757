#!/usr/bin/env bash
# Walks, as a new user would, the statistics page in the real program: a LAS 2.0 file with GR,
# RHOB and NPHI imported into a fresh project, the three curves selected in the tree and opened
# through "Visualizar como" > "Estatísticas (página)" (the table and its histograms), then the
# same three through "Visualizar como" > "Box plot" (the units warning answered first).
# Last, an NPHI x RHOB cross plot and its "Configurar gráfico..." on the "Marcadores" page with one
# marker applied. Screenshots go to $1 (default docs/screenshots: statisticsRoad_*.png and
# crossPlotRoad_marker*.png). Clicks are at fixed places: a 1280x800 virtual display without a
# window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work/poco_est.las" <<'PY'
import math, sys
head = """~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M 1000.0 : START DEPTH
STOP.M 1099.5 : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. POCO-EST-1 : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
RHOB.G/C3 : BULK DENSITY
NPHI.V/V : NEUTRON POROSITY
~A
"""
with open(sys.argv[1], "w") as f:
    f.write(head)
    for i in range(200):
        shale = 0.5 + 0.5 * math.sin(i / 11.0)
        f.write("%.1f %.2f %.3f %.3f\n" % (1000 + 0.5 * i, 30 + 90 * shale + 5 * math.sin(i / 2.0),
                                          2.2 + 0.3 * shale + 0.03 * math.cos(i / 3.0),
                                          0.08 + 0.25 * shale + 0.03 * math.sin(i / 5.0)))
PY
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/$1.png"; }
# A new project (Hemisfério: Norte; the project file chosen through its button).
xdotool mousemove 30 38 click 1; sleep 2
xdotool type "RoadEst"; xdotool mousemove 520 356 click 1
xdotool mousemove 792 457 click 1; sleep 1.5
xdotool key ctrl+a; xdotool type "$work/RoadEst.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                    # Ok
xdotool mousemove 30 8 click 1; sleep 0.7                     # Projeto > Importar > Dados de poço > Arquivo LAS...
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 470 197 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool type "$work/poco_est.las"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 1.5                  # Próximo
xdotool mousemove 778 654 click 1; sleep 3                    # Concluir
xdotool mousemove 60 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
# The main window filling the display (the tree keeps its place).
window=$(xdotool search --onlyvisible --name Zorna | head -1)
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800; sleep 2
# open_as FIRST_Y X Y: the curves from the row at FIRST_Y down to RHOB selected, then the tree's
# menu > Visualizar como > the entry at X Y.
open_as() {
  xdotool mousemove 118 "$1" click 1; sleep 0.3
  xdotool keydown shift mousemove 127 183 click 1 keyup shift; sleep 0.3; xdotool click 3; sleep 1
  xdotool mousemove 210 215; sleep 0.8; xdotool mousemove 330 216; sleep 0.8
  xdotool mousemove "$2" "$3" click 1; sleep 3
}
open_as 155 440 399; shot statisticsRoad_page                 # GR, NPHI, RHOB > Estatísticas (página)
# Box plot: the three units do not convert into one another, the warning first.
open_as 155 404 373; shot statisticsRoad_boxplotWarning
xdotool key Return; sleep 2.5; shot statisticsRoad_boxplot
# NPHI x RHOB > Gráfico cruzado; Visualizador > Configurar gráfico... > Marcadores, one
# horizontal marker at 2,35 applied.
open_as 169 427 425
xdotool mousemove 150 8 click 1; sleep 0.7; xdotool mousemove 204 288 click 1; sleep 3
xdotool mousemove 620 107 click 1; sleep 1.5
xdotool mousemove 302 575 click 1; sleep 1.5                  # +
xdotool mousemove 768 237 click 1; xdotool type "2,35"; sleep 0.3
xdotool mousemove 860 618 click 1; sleep 2; shot crossPlotRoad_markersPage   # Aplicar
xdotool mousemove 780 618 click 1; sleep 2; shot crossPlotRoad_markerApplied # Ok
