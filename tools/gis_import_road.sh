#!/usr/bin/env bash
# Walks Projeto > Importar > Dados geográficos > "Arquivo de mapa..." in the real program with a
# file name typed in the file field, not chosen with the button: first a name typed wrong (the
# dialog says the file was not found and stays), then the right one (the map joins the map
# legend). The project is map_marker_project's; the map an ESRI ASCII grid over its wells.
# Screenshots go to $1 (default docs/screenshots, named gisImport_*.png). Clicks are at fixed
# places: a 1280x800 virtual display without a window manager. Needs the targets zorna and
# map_marker_project, from $ZORNA_BIN (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$bin/map_marker_project" "$work/p" >/dev/null 2>&1
{
  printf 'ncols 20\nnrows 20\nxllcorner 479000\nyllcorner 7449000\ncellsize 550\nNODATA_value -9999\n'
  for r in $(seq 0 19); do
    line=""
    for c in $(seq 0 19); do line="$line $((100 + 3 * r + 2 * c))"; done
    echo "$line"
  done
} >"$work/relevo.asc"
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/gisImport_$1.png"; }
xdotool mousemove 62 38 click 1; sleep 2                       # Abrir projeto
xdotool type "$work/p/campo.zrn"; xdotool key Return; sleep 6
xdotool mousemove 30 8 click 1; sleep 0.7                       # Projeto
xdotool mousemove 66 134 click 1; sleep 0.8                     # Importar
xdotool mousemove 314 153 click 1; sleep 0.8                    # Dados geográficos
xdotool mousemove 489 175 click 1; sleep 2                      # Arquivo de mapa...
xdotool type "$work/relev.asc"; xdotool key Return; sleep 1.5; shot notFound
xdotool key Return; sleep 1                                     # OK
xdotool mousemove 526 233 click 1; xdotool key ctrl+a
xdotool type "$work/relevo.asc"; xdotool key Return; sleep 4; shot noProjection
xdotool key Return; sleep 1.5; shot imported                    # OK
