#!/usr/bin/env bash
# Walks, as a new user would, the import of a LAS 3.0 file with formation tops in the real
# program: a fresh project, Projeto > Importar > Dados de poço > Arquivo LAS..., the file's groups
# (the "Tops" section shown), Concluir, the tree with the well's markers, the marker table
# ("Marcadores" > Visualizar) and Editar > Desfazer. Then a second file whose log has a value that
# is no number: the status dialog, with the tops offered, and the table again. Screenshots go to
# $1 (default docs/screenshots, named lasTopsRoad_*.png). Clicks are at fixed places: a 1280x800
# virtual display without a window manager. ZORNA_BIN_DIR chooses the build (default build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
bin=$(realpath -m "${ZORNA_BIN_DIR:-$top/build/bin}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
# The file of tests/support/lasTopsFixture.h: tops in feet, a non-ASCII name, a top without depth.
cat >"$work/tops.las" <<'LAS'
~Version
VERS.  3.0   : CWLS LOG ASCII STANDARD - VERSION 3.0
WRAP.  NO    : One line per depth step
DLM.   COMMA : Column data delimiter
~Well
STRT.FT  13300.0 : First index value
STOP.FT  13302.0 : Last index value
STEP.FT  1.0     : Step
NULL.    -999.25 : Null value
WELL.    3-TOP-1-SP : Well name
~Log_Definition
DEPT.FT  : Depth
GR.GAPI  : Gamma ray
~Log_Data | Log_Definition
13300.0, 45.0
13301.0, 60.0
13302.0, -999.25
~Tops_Parameter
TOPS.   Prism : Formation source {S}
~Tops_Definition
TOPN.     : Formation name {S}
TOPT.FT   : Top depth {F}
TOPB.FT   : Base depth {F}
~Tops_Data | Tops_Definition
Formação Marília, 13300.0, 13337.0
Itaqueri, -999.25, -999.25
Botucatu, 13337.0, 13340.0
Serra Geral, 13340.0, 13345.0
LAS
sed -e 's/3-TOP-1-SP/3-TOP-2-SP/' -e 's/^13302.0, -999.25$/13302.0, n\/a/' "$work/tops.las" >"$work/tops2.las"
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/lasTopsRoad_$1.png"; }
# A new project (Hemisfério: Sul; the project file chosen through its button).
xdotool mousemove 30 38 click 1; sleep 2
xdotool type "RoadTops"; xdotool mousemove 585 356 click 1
xdotool mousemove 792 457 click 1; sleep 1.5
xdotool key ctrl+a; xdotool type "$work/RoadTops.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                    # Ok
# las_wizard X Y FILE: Projeto > Importar > Dados de poço > Arquivo LAS..., FILE chosen through the
# first page's button at X Y, Próximo (the wizard's buttons 360 px lower on the left, the bottom
# row 620 px lower).
las_wizard() {
  xdotool mousemove 30 8 click 1; sleep 0.7
  xdotool mousemove 66 134 click 1; sleep 0.7
  xdotool mousemove 300 131 click 1; sleep 0.7
  xdotool mousemove 470 197 click 1; sleep 1.5
  xdotool mousemove "$1" "$2" click 1; sleep 1.5
  xdotool type "$3"; xdotool key Return; sleep 2
  xdotool mousemove $(($1 - 480)) $(($2 + 620)) click 1; sleep 1.5
}
las_wizard 797 35 "$work/tops.las"
xdotool mousemove 248 80 click 1; sleep 1; shot groups       # the "Tops" group
xdotool mousemove 778 654 click 1; sleep 3                    # Concluir
xdotool mousemove 60 107 click 1; sleep 0.3; xdotool key asterisk; sleep 1
shot tree
xdotool mousemove 85 352 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 152 363 click 1; sleep 3                    # Marcadores > Visualizar
window=$(xdotool search --onlyvisible --name Zorna | head -1)
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800; sleep 2
shot table
xdotool mousemove 218 8 click 1; sleep 1; shot undoEntry      # Editar
xdotool mousemove 350 32 click 1; sleep 2; shot undone        # Desfazer
# The window now fills the display: the wizard opens lower and to the right.
las_wizard 922 56 "$work/tops2.las"
xdotool mousemove 903 676 click 1; sleep 3; shot status       # Concluir: the status dialog
xdotool mousemove 1039 543 click 1; sleep 3                   # Ok
shot tableAgain
