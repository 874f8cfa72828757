#!/usr/bin/env bash
# Walks "Configurar perfis" of a well display in the real program with the mouse and the
# keyboard: a project written by marker_table_project --curves, 7-ZR-1-RJS > Visualizar, the
# display's "Configurar perfis", the title of GR edited, "Aplicar" clicked, then Enter. After
# "Aplicar" the default button must still be "Ok" (screenshot afterApply), and Enter closes the
# dialog as "Ok" does (screenshot afterEnter, the title applied). Screenshots go to $1 (default
# docs/screenshots, named logConfigDefault_*.png). Clicks are at fixed places: a 1280x800 virtual
# display without a window manager. Needs the targets zorna and marker_table_project in
# $ZORNA_BIN (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$bin/marker_table_project" "$work/prj" --curves >/dev/null 2>&1
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display HOME=$work/home
shot() { import -window root "$out/logConfigDefault_$1.png"; }
"$bin/zorna" "$work/prj/campo.zrn" >"$work/zorna.log" 2>&1 &
app=$!
sleep 10
xdotool mousemove 37 107 click 1; sleep 1                       # Poços
xdotool mousemove 125 124 click 1; sleep 0.5; xdotool click 3; sleep 1  # 7-ZR-1-RJS: menu
xdotool mousemove 192 134 click 1; sleep 5                      # Visualizar
xdotool mousemove 614 38 click 1; sleep 3                       # Configurar perfis
xdotool mousemove 147 95 click 1; sleep 1                       # GR
xdotool mousemove 470 108 click 1; sleep 0.3; xdotool key End; xdotool type "X"; sleep 0.5
xdotool mousemove 588 670 click 1; sleep 2; shot afterApply     # Aplicar
xdotool key Return; sleep 2; shot afterEnter
