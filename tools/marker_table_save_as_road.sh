#!/usr/bin/env bash
# Walks, as a user would, a marker table kept through "Salvar como" and a change of language in
# the real program: a project written by marker_table_project opened in Portuguese, Marcadores >
# Visualizar (the table of every type), Projeto > Salvar como... a copy, Sair; then the copy opened
# with -language=en. The copy must come back with every type shown and no warning. Screenshots go
# to $1 (default docs/screenshots, named markerTableSaveAs_*.png). Clicks are at fixed places: a
# 1280x800 virtual display without a window manager. Needs the targets zorna and
# marker_table_project in $ZORNA_BIN (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home/.config/Xelvo Sistemas"
printf '[General]\nloadProjectState=true\n' >"$work/home/.config/Xelvo Sistemas/Zorna.conf"
QT_QPA_PLATFORM=offscreen "$bin/marker_table_project" "$work/prj" >/dev/null 2>&1
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display HOME=$work/home
shot() { import -window root "$out/markerTableSaveAs_$1.png"; }
"$bin/zorna" "$work/prj/campo.zrn" >"$work/zorna.log" 2>&1 &
app=$!
sleep 8
xdotool mousemove 84 163 click 3; sleep 1.5                     # Marcadores: menu
xdotool mousemove 150 173 click 1; sleep 3; shot original       # Visualizar
xdotool mousemove 30 8 click 1; sleep 1                         # Projeto
xdotool mousemove 83 189 click 1; sleep 2                       # Salvar como...
xdotool type "$work/prj/copia.zrn"; xdotool key Return; sleep 4
xdotool mousemove 30 8 click 1; sleep 1                         # Projeto
xdotool mousemove 52 240 click 1; sleep 4                       # Sair
wait $app || true
"$bin/zorna" -language=en "$work/prj/copia.zrn" >"$work/zorna.log" 2>&1 &
app=$!
sleep 8; shot copyInEnglish
