#!/usr/bin/env bash
# Walks, as a new user would, the road of the statistics table in the real program: a LAS 2.0 file
# with GR, RHOB and NPHI imported into a fresh project, the three curves opened from the tree through
# "Visualizar como" > "Estatísticas (tabela)", then the table transposed, then its settings dialog
# ("Configurar dados...") with two rows selected.
# Screenshots go to $1 (default docs/screenshots, named statsTableRoad_*.png). Clicks are at fixed
# places: a 1280x800 virtual display without a window manager.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work/poco_est.las" <<'PY'
import math, sys
head = """~VERSION INFORMATION
VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
WRAP.   NO  : ONE LINE PER DEPTH STEP
~WELL INFORMATION
STRT.M 1000.0 : START DEPTH
STOP.M 1049.5 : STOP DEPTH
STEP.M 0.5 : STEP
NULL. -999.25 : NULL VALUE
WELL. POCO-EST-1 : WELL
~CURVE INFORMATION
DEPT.M : DEPTH
GR.GAPI : GAMMA RAY
RHOB.G/C3 : BULK DENSITY
NPHI.V/V : NEUTRON POROSITY
~A
"""
with open(sys.argv[1], "w") as f:
    f.write(head)
    for i in range(100):
        f.write("%.1f %.2f %.3f %.3f\n" % (1000 + 0.5 * i, 60 + 30 * math.sin(i / 7.0),
                                          2.3 + 0.1 * math.cos(i / 5.0), 0.2 + 0.05 * math.sin(i / 3.0)))
PY
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
cd "$top"
"$top/build/bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/statsTableRoad_$1.png"; }
xdotool mousemove 30 38 click 1; sleep 2                      # Novo projeto
xdotool type "RoadEst"; sleep 0.3
xdotool mousemove 567 337 click 1                             # Hemisfério: Norte
xdotool mousemove 745 439 click 1; sleep 1.5                  # Arquivo de projeto
xdotool key ctrl+a; xdotool type "$work/RoadEst.zrn"; xdotool key Return; sleep 1
xdotool mousemove 707 635 click 1; sleep 3                    # Ok
xdotool mousemove 30 8 click 1; sleep 0.7                     # Projeto > Importar > Dados de poço > Arquivo LAS...
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 470 197 click 1; sleep 1.5
xdotool mousemove 795 35 click 1; sleep 1.5
xdotool type "$work/poco_est.las"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 1.5                  # Próximo
xdotool mousemove 778 654 click 1; sleep 3                    # Concluir
xdotool mousemove 60 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
xdotool mousemove 118 155 click 1; sleep 0.3                  # GR to RHOB
xdotool keydown shift mousemove 127 183 click 1 keyup shift; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 210 215; sleep 0.8; xdotool mousemove 330 216; sleep 0.8
xdotool mousemove 380 244; sleep 0.3
# STATS_ROAD=page, graph or boxplot: Visualizar como > "Estatísticas (página)" (the histograms
# and the table in one page), "Estatísticas (gráfico)" or "Box plot" instead of the table.
case "${STATS_ROAD:-table}" in
  page) xdotool mousemove 440 399 click 1; sleep 3; shot page; exit 0 ;;
  graph) xdotool mousemove 441 347 click 1; sleep 3; shot graph; exit 0 ;;
  # The three curves' units do not convert into one another: the warning first, then the box plot.
  boxplot) xdotool mousemove 404 373 click 1; sleep 3; shot boxplot
           xdotool key Return; sleep 2; shot boxplot_chart; exit 0 ;;
esac
xdotool mousemove 430 321 click 1; sleep 3; shot table        # Visualizar como > Estatísticas (tabela)
xdotool mousemove 365 38 click 1; sleep 1.5; shot transposed  # Transpor tabela
xdotool mousemove 331 38 click 1; sleep 2; shot dialog        # Configurar dados...
xdotool keydown ctrl mousemove 452 228 click 1 keyup ctrl; sleep 1  # NPHI with GR
xdotool mousemove 659 237 click 1; sleep 1; shot dialog_two_rows     # Definido pelo usuário
xdotool mousemove 587 116 click 1; sleep 1; shot dialog_duplicates   # Amostras duplicadas
xdotool mousemove 702 116 click 1; sleep 1; shot dialog_outliers     # Outliers
