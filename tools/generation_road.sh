#!/usr/bin/env bash
# Walks, as a new user would, the generation plots of a basin model that ran in the real program:
# a project written by model_project --kinetics (model A with a source-rock layer whose kinetic is
# in the project's library) opened through the open dialog, A run from the tree ("Executar
# simulação") and saved, the model's "Geração do modelo" page opened from "Saída: Geração"
# ("Visualizar como"), the layer chooser set to "Todos" (the peer follows) and back, and the
# layer's kinetic shown read-only. Then the program again with a copy of the configuration folder
# (the setting configDir) whose generation page has a third display: the three plots are linked
# peers, the ratio, its derivative and the cross plot of one against the other, which follow a
# layer chosen in one of them and its "HI" units.
# Screenshots go to $1 (default docs/screenshots, named generationRoad_*.png). Clicks are at fixed
# places: a 1400x900 virtual display without a window manager, the main window made as large.
# Needs the targets zorna and model_project.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
QT_QPA_PLATFORM=offscreen "$top/build/bin/model_project" "$work/proj" --kinetics >/dev/null 2>&1
# The configuration with a generation page of three displays.
cp -rL "$top/config" "$work/config3"
python3 - "$work/config3/displayTemplatesBm.lua" <<'PY'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
second = '{ type = "GenerationPlotDisplay", nodeId = 1, weight = 1 }'
assert second in text
text = text.replace(second, second + ',\n      { type = "GenerationPlotDisplay", nodeId = 2, weight = 1 }')
open(path, "w", encoding="utf-8").write(text)
PY
cd "$top"
road_screen=1400x900x24
. "$top/tools/road_steps.sh"
shot() { import -window root "$out/generationRoad_$1.png"; }
at() { xdotool mousemove "$@"; }
# The main window as large as the screen, then the project through the open dialog.
# open_project [opened]: "opened" when the project's saved tree shows the models already.
open_project() {
  local window
  window=$(xdotool search --onlyvisible --name Zorna | head -1)
  xdotool windowsize "$window" 1400 900; sleep 1
  at 62 38 click 1; sleep 2                                     # Abrir projeto
  xdotool type "$work/proj/campo.zrn"; xdotool key Return; sleep 4
  # A saved project brings back its window's place: the window again at the top.
  xdotool windowmove "$window" 0 0 windowsize "$window" 1400 900; sleep 1
  # Modelos opened, unless the saved project's tree has it open already.
  [ "${1:-}" = opened ] || { at 37 191 click 1; sleep 1; }
}
# Saída: Geração > Visualizar como > Geração do modelo.
open_generation_page() {
  at 57 207 click 1; sleep 1                                    # A (W1) opened
  at 150 320 click 1; sleep 0.5; xdotool click 3; sleep 1
  at 232 353; sleep 0.8; at 400 355; sleep 0.3
  at 416 563 click 1; sleep 4
}
layer_todos() {
  at 641 38 click 1; sleep 1                                    # layer chooser
  at 630 61 click 1; sleep 2                                    # Todos
}
layer_back() {
  at 641 38 click 1; sleep 1
  xdotool key Up Return; sleep 2
}
road_start "$work"
open_project
at 105 207 click 1; sleep 0.5; xdotool click 3; sleep 1
at 198 218 click 1; sleep 5                                     # Executar simulação
at 93 38 click 1; sleep 3                                       # Salvar projeto
open_generation_page; shot page
layer_todos; shot todos
at 1120 140 click 1; sleep 1.5; shot todosPeerChooser           # the peer selected: its chooser says "Todos"
at 560 140 click 1; sleep 1.5
layer_back
at 696 38 click 1; sleep 3                                      # Exibir cinética da camada selecionada...
shot kinetics
at 804 375 click 1; sleep 2; shot kineticsConversion            # the converted fraction
xdotool key Escape; sleep 1
# The program again on the configuration whose generation page has three displays.
kill "$road_app"; wait "$road_app" 2>/dev/null || true
printf '[General]\nconfigDir=%s\n' "$work/config3" >>"$work/home/.config/Xelvo Sistemas/Zorna.conf"
"$top/build/bin/zorna" -noAutoLoad >>"$work/zorna.log" 2>&1 &
road_app=$!
sleep 6
open_project opened
open_generation_page; shot threePeers
layer_todos; shot threePeersTodos
layer_back
at 733 38 click 1; sleep 1; xdotool key Down Return; sleep 2; shot threePeersHI   # "HI"
