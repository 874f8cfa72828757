# Runs tree_probe --dump --expand-all and compares its output with the expected text.
execute_process(COMMAND ${PROBE} --dump --expand-all OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tree_probe failed: ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "tree dump differs from ${EXPECTED}:\n${out}")
endif()
