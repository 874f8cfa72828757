#!/usr/bin/env bash
# Walks, as a new user would, the cross plot in the real program: three LAS 2.0 wells (GR, RHOB,
# NPHI) imported into a fresh project, a multi-well viewer of the three, the page split to its
# right, an NPHI x RHOB cross plot chosen there and the other two wells dragged onto it with Ctrl
# (a plain drag replaces), a rectangle selection shown as bands in the multi-well viewer,
# "Criar camada..." (one undo entry), the style page, the template chooser, then save, close
# and reopen. Screenshots go to $1 (default docs/screenshots: crossPlotRoad_*.png).
# Clicks are at fixed places: a 1280x800 virtual display without a window manager, the main
# window moved and sized to fill it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work" <<'PY'
import math, sys
for k, name in enumerate(["POCO-A-1", "POCO-B-1", "POCO-C-1"]):
    start, n = 2000.0 + 50 * k, 400
    head = f"""~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M {start:.1f} : START DEPTH
STOP.M {start + 0.5 * (n - 1):.1f} : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. {name} : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
RHOB.G/C3 : BULK DENSITY
NPHI.V/V : NEUTRON POROSITY
~A
"""
    rows = []
    for i in range(n):
        shale = 0.5 + 0.5 * math.sin(i / 23.0 + k)
        nphi = 0.08 + 0.25 * shale + 0.03 * math.sin(i / 5.0)
        rhob = 2.65 - 0.9 * (nphi - 0.05) + 0.02 * math.cos(i / 3.0)
        rows.append(f"{start + 0.5 * i:.1f} {30 + 90 * shale:.2f} {rhob:.4f} {nphi:.4f}\n")
    open(f"{sys.argv[1]}/{name}.las", "w").write(head + "".join(rows))
PY
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/crossPlotRoad_$1.png"; }
window=$(xdotool search --onlyvisible --name Zorna | head -1)
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800; sleep 1
# A new project "Campo" (southern hemisphere).
xdotool mousemove 30 38 click 1; sleep 2
xdotool type "Campo"; xdotool mousemove 632 337 click 1
xdotool mousemove 745 439 click 1; sleep 1.5                  # Arquivo de projeto
xdotool key ctrl+a; xdotool type "$work/Campo.zrn"; xdotool key Return; sleep 1
xdotool mousemove 707 635 click 1; sleep 3                    # Ok
# Projeto > Importar > Dados de poço > Arquivo LAS..., the three files at once.
xdotool mousemove 30 8 click 1; sleep 0.7
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 470 197 click 1; sleep 1.5
xdotool mousemove 920 57 click 1; sleep 1.5
xdotool type "\"$work/POCO-A-1.las\" \"$work/POCO-B-1.las\" \"$work/POCO-C-1.las\""; xdotool key Return; sleep 2
xdotool mousemove 442 677 click 1; sleep 2                    # Próximo
xdotool mousemove 903 677 click 1; sleep 4                    # Concluir
xdotool mousemove 66 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
# The three wells > Visualizar como > Correlação de poços (template, then the well order).
xdotool mousemove 123 124 click 1; xdotool keydown ctrl
xdotool mousemove 123 298 click 1; xdotool mousemove 123 472 click 1; xdotool keyup ctrl; sleep 0.3
xdotool click 3; sleep 1; xdotool mousemove 205 504; sleep 0.3; xdotool mousemove 250 504; sleep 1
xdotool mousemove 390 506 click 1; sleep 4
xdotool mousemove 787 609 click 1; sleep 4                    # Abrir
xdotool mousemove 624 502 click 1; sleep 4                    # Ok
# The page split to the right (Alt+Right), the new frame widened.
xdotool mousemove 1060 400 click 1; sleep 0.5; xdotool key alt+Right; sleep 2
xdotool mousemove 1074 430 mousedown 1; sleep 0.2
xdotool mousemove 900 430; sleep 0.2; xdotool mousemove 720 430; sleep 0.2; xdotool mouseup 1; sleep 1
# "Clique para configurar" > Gráfico cruzado > NPHI and RHOB of POCO-A-1.
xdotool mousemove 1000 300 click 1; sleep 1.5
xdotool mousemove 561 270 click 1; sleep 0.3; xdotool mousemove 746 611 click 1; sleep 2
xdotool mousemove 519 174 click 1; xdotool key asterisk; sleep 1
xdotool mousemove 578 250 click 1; xdotool keydown ctrl; xdotool mousemove 578 236 click 1; xdotool keyup ctrl
xdotool mousemove 656 580 click 1; sleep 4
# NPHI and RHOB of POCO-B-1 and POCO-C-1 dragged from the tree with Ctrl: they are added.
xdotool mousemove 124 343 click 1; xdotool keydown ctrl
for y in 357 517 531; do xdotool mousemove 127 $y click 1; done; xdotool keyup ctrl; sleep 0.3
xdotool mousemove 127 531 mousedown 1; sleep 0.2
for x in 135 150 200 300; do xdotool mousemove $x 450; sleep 0.15; done
xdotool keydown ctrl
for x in 500 700 850 1000 1005; do xdotool mousemove $x 450; sleep 0.15; done
sleep 0.5; xdotool mouseup 1; xdotool keyup ctrl; sleep 3
# A rectangle (Criar Retângulos) over the dense end: bands in the multi-well viewer.
xdotool mousemove 1000 160 click 1; sleep 1
xdotool mousemove 582 38 click 1; sleep 0.5
xdotool mousemove 850 200 mousedown 1; sleep 0.2
for p in "900 250" "950 300" "1000 350" "1050 400"; do xdotool mousemove $p; sleep 0.1; done
xdotool mouseup 1; sleep 3
shot pageBands
# Criar camada: the three wells' tops and bases, then one undo entry.
xdotool mousemove 820 38 click 1; sleep 2.5
shot createLayer
xdotool mousemove 640 196 click 1; xdotool type "Reservatorio A"
xdotool mousemove 640 224 click 1; xdotool type "Reservatorio"; sleep 0.3
xdotool mousemove 706 523 click 1; sleep 2.5
xdotool mousemove 218 8 click 1; sleep 1
shot undoEntry
xdotool key Escape; sleep 0.3
# Visualizador > Configurar gráfico... > Estilo.
xdotool mousemove 150 8 click 1; sleep 0.7; xdotool mousemove 204 288 click 1; sleep 3
xdotool mousemove 420 107 click 1; sleep 1.5
shot stylePage
xdotool mousemove 941 614 click 1; sleep 1
# Visualizador > Carregar template..., every template shown, a reason as tip.
xdotool mousemove 150 8 click 1; sleep 0.7; xdotool mousemove 205 393 click 1; sleep 3
xdotool mousemove 348 518 click 1; sleep 1.5; xdotool mousemove 620 350; sleep 2.5
shot templateChooser
xdotool mousemove 879 676 click 1; sleep 1.5
# The other wells' bands, then save, close and reopen from the recent projects.
xdotool mousemove 340 768 mousedown 1; sleep 0.1
xdotool mousemove 450 768; sleep 0.1; xdotool mousemove 500 768; sleep 0.1; xdotool mouseup 1; sleep 1.5
shot bandsSecondWell
xdotool key ctrl+s; sleep 3
xdotool key ctrl+w; sleep 2
xdotool mousemove 30 8 click 1; sleep 0.5; xdotool mousemove 92 85; sleep 1
xdotool mousemove 300 85 click 1; sleep 6
shot reopened
