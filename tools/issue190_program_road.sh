#!/usr/bin/env bash
# Walks, in the program's main window, the four screens of the smaller fixes of a review pass:
#  - handPlacedMarkerNamedProgram: marker_table_project's three wells (--curves), the first shown
#    as "Perfil de poço"; the "Marcador" tool, "Topos de formação" chosen, "+" names a new top
#    "Topo Arenito", a click at 2200 m places it; the tool ended, its name shows in the marker
#    track (the project's own markers carry a white font, the contrast of their fill: unseen on
#    the track's white, here as in the correlation);
#  - crossPlotMarginProgram: a new page "Lado a lado", its left frame a "Gráfico cruzado" of the
#    first well's GR and RHOB: the axes keep room beyond the extreme points;
#  - geohistoryDepthAxisProgram: model_project's project, model A run ("Executar simulação") and
#    "Saída: Geohistória" shown: the depth axis labelled from 0;
#  - dlisVendorSetImportedWhole, dlisVendorSetInformation: Projeto > Importar > Dados de poço >
#    Arquivo DLIS... on dlis_vendor_set's file (a "440-CHANNEL" set): imported whole, no log; the
#    same file with a frame record cut short: the log counts one error and tells the set as
#    information.
# Screenshots go to $1 (default docs/screenshots, named issue190_*.png). Needs the targets zorna,
# marker_table_project, model_project and dlis_vendor_set in $ZORNA_BIN_DIR (default build/bin).
# Clicks are at fixed places: a 1280x800 virtual display without a window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath -m "${ZORNA_BIN_DIR:-$top/build/bin}")
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home" "$work/mt" "$work/mp"
QT_QPA_PLATFORM=offscreen "$bin/marker_table_project" "$work/mt" --curves >/dev/null 2>&1
QT_QPA_PLATFORM=offscreen "$bin/model_project" "$work/mp" >/dev/null 2>&1
"$bin/dlis_vendor_set" "$work/vendor.dlis"
"$bin/dlis_vendor_set" "$work/vendor_cut.dlis" --cut-row
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display HOME=$work/home
shot() { import -window root "$out/issue190_$1.png"; }
# start PROJECT: the program on a project, its window filling the screen.
start() {
  [ -n "$app" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true; }
  "$bin/zorna" -noAutoLoad "$1" >>"$work/zorna.log" 2>&1 &
  app=$!
  sleep 7
  local window
  window=$(xdotool search --onlyvisible --name Zorna | head -1)
  xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800; sleep 1
}

start "$work/mt/campo.zrn"
xdotool mousemove 37 107 click 1; sleep 0.7                      # open "Poços"
xdotool mousemove 125 124 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 207 162; sleep 1; xdotool mousemove 370 164; sleep 0.4
xdotool click 1; sleep 3                                         # Visualizar como > Perfil de poço
xdotool mousemove 681 38 click 1; sleep 2                        # Marcador
xdotool mousemove 1150 221 click 1; sleep 0.5                    # "Topos de formação"
xdotool mousemove 1263 328 click 1; sleep 2                      # +
xdotool type "Topo Arenito"; xdotool mousemove 652 392 click 1; sleep 1.5
xdotool mousemove 450 324; sleep 0.5; xdotool click 1; sleep 1.5 # a click at 2200 m places it
xdotool mousemove 681 38 click 1; sleep 1.5                      # the tool ends
xdotool mousemove 900 600; sleep 0.5; shot handPlacedMarkerNamedProgram
xdotool mousemove 1216 77 click 1; sleep 2                       # a new page: "Lado a lado"
xdotool mousemove 620 200 click 1; sleep 0.3; xdotool mousemove 746 611 click 1; sleep 2
xdotool mousemove 500 300 click 1; sleep 2                       # Clique para configurar
xdotool mousemove 561 270 click 1; sleep 0.3; xdotool mousemove 746 611 click 1; sleep 2
xdotool mousemove 577 191 click 1; xdotool key asterisk; sleep 1 # the first well opened
xdotool mousemove 570 222 click 1; xdotool keydown ctrl; xdotool mousemove 578 236 click 1
xdotool keyup ctrl; sleep 0.3; xdotool mousemove 656 580 click 1; sleep 4
shot crossPlotMarginProgram

start "$work/mp/campo.zrn"
xdotool mousemove 37 191 click 1; sleep 1                        # Modelos
xdotool mousemove 105 207 click 1; sleep 0.5; xdotool click 3; sleep 1
xdotool mousemove 198 220 click 1; sleep 8                       # Executar simulação
xdotool mousemove 57 207 click 1; sleep 1                        # A (W1) opened
xdotool mousemove 145 277 click 1; sleep 0.5; xdotool click 3; sleep 1
xdotool mousemove 212 290 click 1; sleep 5                       # Visualizar
xdotool mousemove 1200 790; sleep 0.5; shot geohistoryDepthAxisProgram
# import_dlis FILE: Projeto > Importar > Dados de poço > Arquivo DLIS..., FILE chosen.
import_dlis() {
  xdotool mousemove 30 8 click 1; sleep 0.7
  xdotool mousemove 66 134 click 1; sleep 0.7
  xdotool mousemove 300 131 click 1; sleep 0.7
  xdotool mousemove 476 153 click 1; sleep 2
  xdotool mousemove 922 57 click 1; sleep 1.5
  xdotool key ctrl+a; xdotool type "$1"; xdotool key Return; sleep 2.5
}
import_dlis "$work/vendor.dlis"
xdotool mousemove 442 677 click 1; sleep 2.5                     # Próximo
xdotool mousemove 903 677 click 1; sleep 3                       # Concluir: no log
xdotool mousemove 37 107 click 1; sleep 0.7                      # open "Poços"
xdotool mousemove 130 144 click 1; xdotool key asterisk; sleep 1 # POCO-DLIS-1 opened whole
xdotool mousemove 1200 790; sleep 0.5; shot dlisVendorSetImportedWhole
import_dlis "$work/vendor_cut.dlis"
xdotool mousemove 600 143 click --repeat 2 1; sleep 0.7          # the well named POCO-DLIS-2
xdotool key ctrl+a; xdotool type "POCO-DLIS-2"; xdotool key Return; sleep 0.5
xdotool mousemove 442 677 click 1; sleep 2.5                     # Próximo
xdotool mousemove 903 677 click 1; sleep 3; shot dlisVendorSetInformation
xdotool mousemove 918 471 click 1; sleep 1                       # Fechar
