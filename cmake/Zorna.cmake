# zorna_component(<target> DEPENDS <libs...>)
# One library per component directory: inc/ holds the headers, src/ the sources.
# Files are globbed so that adding a class needs no edit here.
function(zorna_component target)
  cmake_parse_arguments(ZC "" "" "DEPENDS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c)
  file(GLOB _inc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/inc/*.h ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
  if(NOT _src)
    message(STATUS "${target}: no sources yet, not built")
    return()
  endif()
  add_library(${target} ${_src} ${_inc})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/inc PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ZC_DEPENDS})
endfunction()

# zorna_tests(<component> LIBS <libs...>): one executable per tst_*.cpp in the current directory.
function(zorna_tests component)
  cmake_parse_arguments(ZT "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(NOT _tests)
    return()
  endif()
  foreach(_t ${_tests})
    get_filename_component(_name ${_t} NAME_WE)
    set(_exe ${component}_${_name})
    add_executable(${_exe} ${_t})
    target_link_libraries(${_exe} PRIVATE Qt6::Test ${ZT_LIBS})
    target_compile_definitions(${_exe} PRIVATE
      ZORNA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      ZORNA_CONFIG_DIR="${CMAKE_SOURCE_DIR}/config"
      ZORNA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    add_test(NAME ${_exe} COMMAND ${_exe})
    set_tests_properties(${_exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
  endforeach()
endfunction()
