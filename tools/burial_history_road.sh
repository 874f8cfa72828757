#!/usr/bin/env bash
# Walks the burial-history plot in the real program: the project of model_project opened, model
# A run from the tree ("Executar simulação"), and "Saída: Geohistória" opened with "Visualizar";
# the plot titles its axes with age and depth and their units. Screenshots go to $1 (default
# docs/screenshots, named burialHistory_*.png). Clicks are at fixed places: a 1400x900 virtual
# display without a window manager, the main window made as large. Needs the targets zorna and
# model_project, from $ZORNA_BIN (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$bin/model_project" "$work/proj" >/dev/null 2>&1
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/burialHistory_$1.png"; }
window=$(xdotool search --onlyvisible --name Zorna | head -1)
xdotool windowsize "$window" 1400 900; sleep 1
xdotool mousemove 62 38 click 1; sleep 2                       # Abrir projeto
xdotool type "$work/proj/campo.zrn"; xdotool key Return; sleep 5
xdotool windowmove "$window" 0 0 windowsize "$window" 1400 900; sleep 1
xdotool mousemove 37 191 click 1; sleep 1                       # Modelos
xdotool mousemove 105 207 click 1; sleep 0.5; xdotool click 3; sleep 1
xdotool mousemove 198 218 click 1; sleep 6                      # Executar simulação
xdotool mousemove 57 207 click 1; sleep 1                       # A (W1) opened
xdotool mousemove 145 277 click 1; sleep 0.5; xdotool click 3; sleep 1
xdotool mousemove 212 287 click 1; sleep 5; shot plot           # Visualizar
