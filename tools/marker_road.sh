#!/usr/bin/env bash
# Walks, as a new user would, the road of a formation top in the single-well display of the real
# program: a two-curve LAS 2.0 file imported into a fresh project and shown as "Perfil de poço";
# the "Marcador" tool adds its marker track and side panel; "+" with "Topos de formação" chosen
# proposes that type; a click at 750 m places the new top (its line across the tracks, its name
# in the marker track); a click beside it changes nothing; the top dragged to 760 m moves; undo
# brings it back; reopened, the display shows the well's top from the start.
# Screenshots go to $1 (default docs/screenshots, named markerRoad_*.png). ZORNA_BIN chooses the
# program (default build/bin/zorna). Clicks are at fixed places: a 1280x800 virtual display
# without a window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
bin=${ZORNA_BIN:-$top/build/bin/zorna}
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work/poco_topos.las" <<'PY'
import math, sys
head = """~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M 700.0 : START DEPTH
STOP.M 800.0 : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. POCO-TOPOS-1 : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
RHOB.G/C3 : BULK DENSITY
~A
"""
rows = ["%.1f %.2f %.3f\n" % (700 + 0.5 * i, 60 + 40 * math.sin((700 + 0.5 * i) / 7.0),
                               2.3 + 0.2 * math.cos((700 + 0.5 * i) / 5.0)) for i in range(201)]
open(sys.argv[1], "w").write(head + "".join(rows))
PY
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/markerRoad_$1.png"; }

xdotool mousemove 30 38 click 1; sleep 2                        # Novo projeto
xdotool mousemove 700 97 click 1; xdotool key ctrl+a; xdotool type "RoadTopos"
xdotool mousemove 520 356 click 1; sleep 0.3                     # Hemisfério: Norte
xdotool mousemove 792 457 click 1; sleep 1.5                     # Arquivo de projeto
xdotool key ctrl+a; xdotool type "$work/RoadTopos.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                       # Ok
xdotool mousemove 30 8 click 1; sleep 0.7                        # Projeto > Importar > Dados de poço > Arquivo LAS...
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 474 197 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool key ctrl+a; xdotool type "$work/poco_topos.las"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 1.5                     # Próximo
xdotool mousemove 778 654 click 1; sleep 3                       # Concluir
xdotool mousemove 37 107 click 1; sleep 0.7                      # open "Poços"

# open_log: the well's "Visualizar como" > "Perfil de poço".
open_log() {
  xdotool mousemove 138 124 click 1; sleep 0.3; xdotool click 3; sleep 1
  xdotool mousemove 230 157; sleep 1
  xdotool mousemove 380 158; sleep 0.4; xdotool click 1; sleep 3
}
open_log
xdotool mousemove 681 38 click 1; sleep 2; shot tool             # Marcador: a marker track and the panel
xdotool mousemove 900 133 click 1; sleep 0.5                     # "Topos de formação"
xdotool mousemove 1014 276 click 1; sleep 2; shot proposedType   # +: the type proposed
xdotool type "Topo Arenito"; xdotool mousemove 527 340 click 1; sleep 1.5
xdotool mousemove 450 445; sleep 0.5; xdotool click 1; sleep 1.5 # a click at 750 m places it
xdotool mousemove 600 560; sleep 1; shot placed
xdotool mousemove 450 569 click 1; sleep 1                       # a click at 780 m: nothing moves
xdotool mousemove 600 620; sleep 1; shot clickBeside
xdotool mousemove 450 446; sleep 0.3; xdotool mousedown 1; sleep 0.3
xdotool mousemove 450 460; sleep 0.2; xdotool mousemove 450 475; sleep 0.2
xdotool mousemove 450 487; sleep 0.3; xdotool mouseup 1; sleep 1  # grabbed and dragged to 760 m
xdotool mousemove 600 620; sleep 1; shot dragged
xdotool mousemove 250 38 click 1; sleep 1.5                      # Desfazer
xdotool mousemove 600 620; sleep 0.5; shot undone
xdotool mousemove 681 38 click 1; sleep 1                        # the tool ends
xdotool mousemove 486 74 click 1; sleep 1.5                      # the display closed
open_log; shot reopened
