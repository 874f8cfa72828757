#!/usr/bin/env bash
# Walks, as a new user would, the run of a basin model whose input tables are still empty in the
# real program: a project written by model_project (its model "B" has no rows in any table),
# Modelos > B > "Executar simulação". One warning must name every missing input (stratigraphy,
# boundary conditions and sea level). Screenshot to $1 (default docs/screenshots, named
# modelRunChecks.png). Clicks are at fixed places: a 1280x800 virtual display without a window
# manager. Needs the targets zorna and model_project in $ZORNA_BIN (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$bin/model_project" "$work/prj" >/dev/null 2>&1
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin/zorna" "$work/prj/campo.zrn" >"$work/zorna.log" 2>&1 &
app=$!
sleep 10
xdotool mousemove 37 191 click 1; sleep 1                       # Modelos
xdotool mousemove 89 222 click 1; sleep 0.5; xdotool click 3; sleep 1   # B: menu
xdotool mousemove 182 232 click 1; sleep 5                      # Executar simulação
import -window root "$out/modelRunChecks.png"
