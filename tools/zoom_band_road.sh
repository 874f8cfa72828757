#!/usr/bin/env bash
# Walks, as a new user would, a drag with "Zoom Vertical" in the real program: a new project (its
# file typed), two LAS 2.0 wells (one in feet), both selected > "Visualizar como" > "Correlação
# de poços" > "Todo o conteúdo visível"; a drag from 1030 m to 1059 m, then the same drag under
# "Cabeçalho fixo"; then 7-MET-2 > Visualizar and the same drag in the well display. Each zoom
# should show the band from the first row of data to the last, the fixed header and the title
# kept. Screenshots go to $1 (default docs/screenshots, named issue177_*Drag*.png). Clicks are at
# fixed places: a 1280x800 virtual display without a window manager. ZORNA_BIN_DIR chooses the
# build (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
export ZORNA_BIN_DIR=$(realpath -m "${ZORNA_BIN_DIR:-$top/build/bin}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work" <<'PY'
import math, sys
work = sys.argv[1]
def las(name, well, unit, first, step, rows):
    to_m = 0.3048 if unit == "FT" else 1.0
    with open("%s/%s" % (work, name), "w") as f:
        f.write("~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n WRAP. NO : ONE LINE\n"
                "~WELL INFORMATION\n STRT.{u} {a:.2f} : START\n STOP.{u} {b:.2f} : STOP\n STEP.{u} {s:.2f} : STEP\n"
                " NULL. -999.25 : NULL\n WELL. {w} : WELL\n~CURVE INFORMATION\n DEPT.{u} : DEPTH\n"
                " GR  .GAPI : GAMMA RAY\n RHOB.G/C3 : BULK DENSITY\n~A\n".format(
                    u=unit, a=first, b=first + step * (rows - 1), s=step, w=well))
        for i in range(rows):
            m = (first + step * i) * to_m
            f.write("%.2f %.3f %.4f\n" % (first + step * i, 75 + 45 * math.sin(m / 7.0), 2.4 + 0.15 * math.cos(m / 11.0)))
las("pes1_ft.las", "7-PES-1", "FT", 3280, 0.5, 660)
las("met2_m.las", "7-MET-2", "M", 1010, 0.25, 400)
PY
cd "$top"
. "$top/tools/road_steps.sh"
road_start "$work"
shot() { import -window root "$out/issue177_$1.png"; }
# drag X Y1 Y2: press at (X, Y1), move, release at (X + 5, Y2); the band is shot before the release.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3
  xdotool mousemove "$(($1 + 2))" "$((($2 + $3) / 2))"; sleep 0.3
  xdotool mousemove "$(($1 + 5))" "$3"; sleep 0.7
  [ -n "$4" ] && shot "$4"
  xdotool mouseup 1; sleep 2
}
# Projeto > Novo...: name, hemisphere, the project file typed, Ok.
xdotool mousemove 30 38 click 1; sleep 2
xdotool mousemove 711 97 click 1; xdotool type "Zoom"
xdotool mousemove 520 356 click 1                               # Hemisfério: Norte
xdotool mousemove 643 457 click 1; xdotool type "$work/Zoom"    # Arquivo de projeto
xdotool mousemove 754 654 click 1; sleep 3                      # Ok
# Projeto > Importar > Dados de poço > Arquivo LAS...: both files at once.
road_choose_las "\"$work/pes1_ft.las\" \"$work/met2_m.las\""
xdotool mousemove 317 654 click 1; sleep 2                      # Próximo
xdotool mousemove 778 654 click 1; sleep 3                      # Concluir
# Both wells > Visualizar como > Correlação de poços > Todo o conteúdo visível > Abrir > Ok.
xdotool mousemove 37 107 click 1; sleep 1                       # Poços
xdotool mousemove 116 124 click 1; sleep 0.3
xdotool keydown shift; xdotool mousemove 116 144 click 1; xdotool keyup shift; sleep 0.3
xdotool click 3; sleep 1
xdotool mousemove 198 182 click 1; sleep 1                      # Visualizar como
xdotool mousemove 384 184 click 1; sleep 2                      # Correlação de poços
xdotool mousemove 663 556 click 1; sleep 2                      # Abrir
xdotool mousemove 624 502 click 1; sleep 4                      # Ok: the order as listed
# Zoom Vertical; 1030 m is at row 347, 1059 m at row 452.
xdotool mousemove 452 38 click 1; sleep 0.7; xdotool mousemove 490 67 click 1; sleep 0.5
drag 455 347 452 correlationDragBand
shot correlationDragZoomed
# Visualização anterior; Visualizador > Cabeçalho fixo; Zoom Vertical again, the same band.
xdotool mousemove 476 38 click 1; sleep 1.5
xdotool mousemove 150 8 click 1; sleep 1; xdotool mousemove 189 586 click 1; sleep 1.5
xdotool mousemove 452 38 click 1; sleep 0.7; xdotool mousemove 490 67 click 1; sleep 0.5
drag 455 347 452 ""
shot correlationDragZoomedFixedHeader
# 7-MET-2 > Visualizar; Zoom Vertical; 1030 m is at row 320, 1059 m at row 441.
xdotool mousemove 116 144 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 184 157 click 1; sleep 3                      # Visualizar
xdotool mousemove 420 38 click 1; sleep 0.7; xdotool mousemove 458 67 click 1; sleep 0.5
drag 450 320 441 wellDragBand
shot wellDragZoomed
