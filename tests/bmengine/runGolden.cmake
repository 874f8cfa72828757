# Runs a model file with tools/bmRunModel.lua and compares the report with its reviewed golden
# text (the date line masked); with LAYER, also recomputes that layer's present-day EasyRo.
execute_process(COMMAND ${LUA} ${SOURCE}/tools/bmRunModel.lua ${MODEL}
                OUTPUT_VARIABLE _report RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "run failed (${_rc}): ${_err}")
endif()
string(REGEX REPLACE "Execução iniciada em: [^\n]*" "Execução iniciada em: <data>" _masked "${_report}")
file(READ ${GOLDEN} _golden)
if(NOT _masked STREQUAL _golden)
  file(WRITE ${OUT}/report.txt "${_masked}")
  message(FATAL_ERROR "report differs from ${GOLDEN}: see ${OUT}/report.txt")
endif()
if(LAYER)
  file(WRITE ${OUT}/report.txt "${_report}")
  execute_process(COMMAND ${PYTHON} ${SOURCE}/tests/bmengine/easyRoCheck.py ${OUT}/report.txt ${LAYER}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out)
  message(STATUS "${_out}")
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "independent EasyRo disagrees: ${_out}")
  endif()
endif()
