#!/usr/bin/env bash
# Walks, as a user would, the well log display of the real program scrolled sideways: a LAS 2.0
# file of twenty curves imported into a fresh project, the well opened with "Visualizar" (one
# column per curve, wider than the view), the horizontal scroll bar dragged to the right (the
# depth column stays at the left, its header with it), then "Configurar perfis" with a limit
# typed with the decimal comma and "Aplicar" (the comma stays).
# Screenshots go to $1 (default docs/screenshots, named depthColumnRoad_*.png). Clicks are at
# fixed places: a 1280x800 virtual display without a window manager. The program is taken from
# ZORNA_BUILD_DIR (default build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
bin=${ZORNA_BUILD_DIR:-$top/build}/bin/zorna
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/depthColumnRoad_$1.png"; }

xdotool mousemove 30 38 click 1; sleep 2                        # Novo projeto
xdotool mousemove 700 97 click 1; xdotool key ctrl+a; xdotool type "RoadProf"
xdotool mousemove 520 356 click 1; sleep 0.3                     # Hemisfério: Norte
xdotool mousemove 792 457 click 1; sleep 1.5                     # Arquivo de projeto
xdotool key ctrl+a; xdotool type "$work/RoadProf.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                       # Ok
xdotool mousemove 30 8 click 1; sleep 0.7                        # Projeto > Importar > Dados de poço > Arquivo LAS...
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 474 197 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool key ctrl+a; xdotool type "$top/tests/data/pdmv/twentyCurves.las"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 1.5                     # Próximo
xdotool mousemove 778 654 click 1; sleep 3                       # Concluir
xdotool mousemove 37 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
xdotool mousemove 134 124 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 200 134 click 1; sleep 4                       # Visualizar
shot opened
# The horizontal scroll bar's thumb dragged to the right.
xdotool mousemove 390 662 mousedown 1 mousemove 500 662 sleep 0.2 mousemove 650 662 sleep 0.2 mouseup 1; sleep 2
shot scrolled
xdotool mousemove 720 175 click 1; sleep 0.5                     # the NPHI column
xdotool mousemove 150 8 click 1; sleep 1                         # Visualizador > Configurar perfis
xdotool mousemove 195 253 click 1; sleep 2
xdotool mousemove 575 199 click 1; xdotool key ctrl+a; xdotool type "0,45"; sleep 0.5
xdotool mousemove 736 670 click 1; sleep 2                       # Aplicar
shot limitsApplied
xdotool key Escape; sleep 0.5
