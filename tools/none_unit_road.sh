#!/usr/bin/env bash
# Walks, as a user would, a curve whose LAS unit is "NONE" into the real program: a LAS 2.0 file
# with GR (gAPI) and FLAG (.NONE) imported into a fresh project, the well opened with
# "Visualizar": the FLAG column is titled without a unit.
# Screenshots go to $1 (default docs/screenshots, named noneUnitRoad_*.png). Clicks are at fixed
# places: a 1280x800 virtual display without a window manager. The program is taken from
# ZORNA_BUILD_DIR (default build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
bin=${ZORNA_BUILD_DIR:-$top/build}/bin/zorna
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work/none.las" <<'PY'
import math, sys
head = """~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M 1000.0 : START DEPTH
STOP.M 1049.5 : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. POCO-NONE-1 : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
FLAG.NONE : QUALITY FLAG
~A
"""
with open(sys.argv[1], "w") as f:
    f.write(head + "".join("%.1f %.2f %d\n" % (1000 + 0.5 * i, 60 + 40 * math.sin(i / 7.0), i % 3) for i in range(100)))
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
shot() { import -window root "$out/noneUnitRoad_$1.png"; }

xdotool mousemove 30 38 click 1; sleep 2                        # Novo projeto
xdotool mousemove 700 97 click 1; xdotool key ctrl+a; xdotool type "RoadNone"
xdotool mousemove 520 356 click 1; sleep 0.3                     # Hemisfério: Norte
xdotool mousemove 792 457 click 1; sleep 1.5                     # Arquivo de projeto
xdotool key ctrl+a; xdotool type "$work/RoadNone.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                       # Ok
xdotool mousemove 30 8 click 1; sleep 0.7                        # Projeto > Importar > Dados de poço > Arquivo LAS...
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 474 197 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool key ctrl+a; xdotool type "$work/none.las"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 1.5                     # Próximo
shot import
xdotool mousemove 778 654 click 1; sleep 3                       # Concluir
xdotool mousemove 37 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
xdotool mousemove 134 124 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 200 134 click 1; sleep 4                       # Visualizar
shot opened
