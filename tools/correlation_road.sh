#!/usr/bin/env bash
# Walks, as a new user would, from import to the correlation display in the real program: a new
# project, a LAS 2.0 well in feet (comma-separated data) and one in metres imported together, a
# LIS well whose depths are in tenths of an inch, then the three wells selected in the tree >
# "Visualizar como" > "Correlação de poços" > "Todo o conteúdo visível" > Abrir > Ok, the view
# scrolled to its end and shown at 1:5.000; then a LAS 3.0 file whose brine and test tables in feet
# sort before its log in metres, and its well's default display. Screenshots go to $1 (default docs/screenshots, named
# correlation_*.png). Clicks are at fixed places: a 1280x800 virtual display without a window
# manager. Needs the targets zorna and lis_tenth_inch; ZORNA_BIN_DIR picks the build (default
# build/bin).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/screenshots}")
bin=$(realpath -m "${ZORNA_BIN_DIR:-$top/build/bin}")
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
python3 - "$work" <<'PY'
import math, sys
work = sys.argv[1]
gr = lambda m: 75 + 45 * math.sin(m / 7.0)
rhob = lambda m: 2.4 + 0.15 * math.cos(m / 11.0)
def header(unit, top, stop, step, well, ekb):
    return ("~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
            " WRAP. NO : ONE LINE PER DEPTH STEP\n~WELL INFORMATION\n"
            " STRT.%s %.2f : START DEPTH\n STOP.%s %.2f : STOP DEPTH\n STEP.%s %.2f : STEP\n"
            " NULL. -999.25 : NULL VALUE\n WELL. %s : WELL\n EKB .%s %s : KELLY BUSHING\n"
            "~CURVE INFORMATION\n DEPT.%s : DEPTH\n GR  .GAPI : GAMMA RAY\n RHOB.G/C3 : BULK DENSITY\n~A\n"
            % (unit, top, unit, stop, unit, step, well, unit, ekb, unit))
with open(work + "/pes1_ft.las", "w") as f:
    f.write(header("FT", 3280, 3609.5, 0.5, "7-PES-1", "82.0"))
    for i in range(660):
        ft = 3280 + 0.5 * i
        m = ft * 0.3048
        f.write("%.2f, %s, %.4f\n" % (ft, "-999.25" if i % 40 == 39 else "%.3f" % gr(m), rhob(m)))
with open(work + "/met2_m.las", "w") as f:
    f.write(header("M", 1010, 1109.75, 0.25, "7-MET-2", "25.0"))
    for i in range(400):
        m = 1010 + 0.25 * i
        f.write("%.3f  %.3f  %.4f\n" % (m, gr(m), rhob(m)))
# LAS 3.0: the main log in metres, then brine and test tables in feet (they sort before it).
with open(work + "/las3.las", "w") as f:
    f.write("~Version\nVERS. 3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\nWRAP. NO : One line per depth step\n"
            "DLM . COMMA : Delimiter\n~Well\nSTRT .M 1500.00 : First\nSTOP .M 1599.50 : Last\nSTEP .M 0.50 : Step\n"
            "NULL . -999.25 : Null\nWELL . LAS3-1 : Well\n~Log_Definition\nDEPT .M : Depth {F}\n"
            "GR .GAPI : Gamma ray {F}\nRHOB .G/C3 : Density {F}\nNPHI .V/V : Porosity {F}\nDT .US/F : Sonic {F}\n"
            "~Log_Data | Log_Definition\n")
    for i in range(200):
        m = 1500 + 0.5 * i
        f.write("%.2f, %.3f, %.4f, %.4f, %.2f\n" % (m, gr(m), rhob(m), 0.2 + 0.05 * math.sin(m / 5.0),
                                                   90 + 10 * math.cos(m / 9.0)))
    f.write("~Brine_Definition\nBDEP .FT : Sample depth {F}\nRW .OHMM : Water resistivity {F}\n"
            "~Brine_Data | Brine_Definition\n3000.0, 0.060\n4500.0, 0.030\n6000.0, 0.070\n7500.0, 0.020\n"
            "9000.0, 0.080\n~Test_Definition\nTTOP .FT : Test top {F}\nTBOT .FT : Test bottom {F}\n"
            "~Test_Data | Test_Definition\n4980.0, 5010.0\n5200.0, 5230.0\n")
PY
"$bin/lis_tenth_inch" "$work/lis3.lis"
display=:$((100 + RANDOM % 800))
Xvfb "$display" -noreset -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display HOME=$work/home
"$bin/zorna" -noAutoLoad >"$work/zorna.log" 2>&1 &
app=$!
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 6
shot() { import -window root "$out/correlation_$1.png"; }
# Projeto > Novo...: name, hemisphere, project file, Ok.
xdotool mousemove 30 38 click 1; sleep 2
xdotool mousemove 711 97 click 1; xdotool key End shift+Home; xdotool type "Correlacao"
xdotool mousemove 520 356 click 1                               # Hemisfério: Norte
xdotool mousemove 792 457 click 1; sleep 1.5                    # Arquivo de projeto
xdotool type "$work/Correlacao.zrn"; xdotool key Return; sleep 1
xdotool mousemove 754 654 click 1; sleep 3                      # Ok
# Projeto > Importar > Dados de poço > Arquivo LAS...: both LAS files at once.
xdotool mousemove 30 8 click 1; sleep 0.7
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 475 197 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool type "\"$work/pes1_ft.las\" \"$work/met2_m.las\""; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 2                      # Próximo
xdotool mousemove 778 654 click 1; sleep 3                      # Concluir
# ... > Arquivo LIS...
xdotool mousemove 30 8 click 1; sleep 0.7
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 471 175 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool type "$work/lis3.lis"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 2                      # Próximo
xdotool mousemove 778 654 click 1; sleep 3                      # Concluir
# The three wells > Visualizar como > Correlação de poços.
xdotool mousemove 37 107 click 1; sleep 1                       # Poços
xdotool mousemove 116 124 click 1; sleep 0.3
xdotool keydown shift; xdotool mousemove 104 164 click 1; xdotool keyup shift; sleep 0.3
xdotool click 3; sleep 1
xdotool mousemove 186 196 click 1; sleep 1                      # Visualizar como
xdotool mousemove 372 198 click 1; sleep 2                      # Correlação de poços
shot templates
xdotool mousemove 663 556 click 1; sleep 2                      # Abrir: Todo o conteúdo visível
xdotool mousemove 624 502 click 1; sleep 4                      # Ok: the order as listed
shot first
xdotool mousemove 450 661 mousedown 1 mousemove 1020 661 mouseup 1; sleep 2
shot scrolledToTheEnd
# ... > Arquivo LAS...: the LAS 3.0 file (groups Brine, Log, Test), then its well > Visualizar.
xdotool mousemove 30 8 click 1; sleep 0.7
xdotool mousemove 66 134 click 1; sleep 0.7
xdotool mousemove 300 131 click 1; sleep 0.7
xdotool mousemove 475 197 click 1; sleep 1.5
xdotool mousemove 797 35 click 1; sleep 1.5
xdotool type "$work/las3.las"; xdotool key Return; sleep 2
xdotool mousemove 317 654 click 1; sleep 2                      # Próximo
xdotool mousemove 778 654 click 1; sleep 3                      # Concluir
xdotool mousemove 1022 38 click 1; sleep 1                      # the tool bar's extension
xdotool mousemove 473 69 click 1; sleep 1                       # Selecione uma escala
xdotool mousemove 424 226 click 1; sleep 2                      # 1:5.000
xdotool mousemove 700 661 mousedown 1 mousemove 290 661 mouseup 1; sleep 2
shot scale5000
xdotool mousemove 114 184 click 1; sleep 0.3; xdotool click 3; sleep 1
xdotool mousemove 172 194 click 1; sleep 3                      # Visualizar
shot las3Default
