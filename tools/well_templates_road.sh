#!/usr/bin/env bash
# The default well templates in the real program, run from the build tree as the README starts
# it (its config/ a link to the sources'): a fresh project, two wells imported from the twenty-curve LAS fixture, then
# "Correlação de poços" on both: the chooser with the ten templates, and the display opened
# with "Densidade-nêutron" and with "Resistividade-sônico".
# Screenshots go to $1 (default docs/screenshots: well_templates_*.png). Clicks are at fixed
# places: a 1280x800 virtual display without a window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
sed 's/ZORNA-LAS-1/ZORNA-LAS-2/' "$top/tests/data/pdmv/twentyCurves.las" >"$work/poco2.las"
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$top/build/bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/$1.png"; }

xdotool mousemove 30 38 click 1; sleep 2                        # Novo projeto
xdotool mousemove 700 97 click 1; xdotool key ctrl+a; xdotool type "RoadModelos"
xdotool mousemove 520 356 click 1; sleep 0.3                     # Hemisfério: Norte
xdotool mousemove 792 457 click 1; sleep 1.5                     # Arquivo de projeto
xdotool key ctrl+a; xdotool type "$work/RoadModelos.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                       # Ok
for las in "$top/tests/data/pdmv/twentyCurves.las" "$work/poco2.las"; do
  xdotool mousemove 30 8 click 1; sleep 0.7                      # Projeto > Importar > Dados de poço > Arquivo LAS...
  xdotool mousemove 66 134 click 1; sleep 0.7
  xdotool mousemove 300 131 click 1; sleep 0.7
  xdotool mousemove 474 197 click 1; sleep 1.5
  xdotool mousemove 797 35 click 1; sleep 1.5
  xdotool key ctrl+a; xdotool type "$las"; xdotool key Return; sleep 2
  xdotool mousemove 317 654 click 1; sleep 1.5                   # Próximo
  xdotool mousemove 778 654 click 1; sleep 3                     # Concluir
done
xdotool mousemove 37 107 click 1; sleep 0.7                      # open "Poços"

# open_with X Y NAME: both wells, "Visualizar como" > "Correlação de poços", the template at X Y.
open_with() {
  xdotool mousemove 134 124 click 1; sleep 0.3
  xdotool mousemove 134 144 keydown ctrl click 1 keyup ctrl; sleep 0.4
  xdotool click 3; sleep 1
  xdotool mousemove 230 176; sleep 1
  xdotool mousemove 400 178 click 1; sleep 3
  local chooser
  chooser=$(xdotool search --onlyvisible --name "Abrir template" | head -1)
  xdotool windowmove "$chooser" 0 0 windowsize "$chooser" 1270 790; sleep 1
  [ "$3" = density_neutron ] && shot well_templates_chooser
  xdotool mousemove "$1" "$2" click 1; sleep 0.7
  shot "well_templates_chooser_$3"
  xdotool mousemove 1132 767 click 1; sleep 2                    # Abrir
  xdotool mousemove 624 502 click 1; sleep 4                     # the wells' order: Ok
  shot "well_templates_$3"
  xdotool mousemove 440 74 click 1; sleep 1                      # close the display
}
open_with 460 180 density_neutron
open_with 290 350 resistivity_sonic
