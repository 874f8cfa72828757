# Steps shared by the road scripts (sourced): the program under a 1280x800 virtual display
# without a window manager, a new project and a LAS import, clicked at fixed places.

# road_start WORK: Xvfb and zorna (HOME in WORK/home, its output in WORK/zorna.log); both end,
# and WORK is removed, when the script exits. road_screen, when set, is the screen (default
# 1280x800x24); ZORNA_BIN_DIR, the build's bin folder (default build/bin).
road_start() {
  road_work=$1
  local display=:$((100 + RANDOM % 800))
  Xvfb "$display" -noreset -screen 0 "${road_screen:-1280x800x24}" >/dev/null 2>&1 &
  road_xvfb=$!
  sleep 1
  export DISPLAY=$display HOME=$road_work/home
  "${ZORNA_BIN_DIR:-$top/build/bin}/zorna" -noAutoLoad >"$road_work/zorna.log" 2>&1 &
  road_app=$!
  trap 'kill $road_app 2>/dev/null; kill $road_xvfb 2>/dev/null; rm -rf "$road_work"' EXIT
  sleep 6
}

# road_new_project NAME: a project NAME stored in WORK/NAME.zrn.
road_new_project() {
  xdotool mousemove 30 38 click 1; sleep 2                      # Novo projeto
  xdotool type "$1"; sleep 0.3
  xdotool mousemove 597 290 click 1                             # Hemisfério: Norte
  xdotool mousemove 745 386 click 1; sleep 1.5                  # Arquivo de projeto
  xdotool key ctrl+a; xdotool type "$road_work/$1.zrn"; xdotool key Return; sleep 1
  xdotool mousemove 707 604 click 1; sleep 3                    # Ok
}

# road_choose_las FILE: Projeto > Importar > Dados de poço > Arquivo LAS..., the file chosen in
# the wizard's first page.
road_choose_las() {
  xdotool mousemove 30 8 click 1; sleep 0.7
  xdotool mousemove 66 134 click 1; sleep 0.7
  xdotool mousemove 300 131 click 1; sleep 0.7
  xdotool mousemove 470 197 click 1; sleep 1.5
  xdotool mousemove 795 35 click 1; sleep 1.5
  xdotool type "$1"; xdotool key Return; sleep 2
}
