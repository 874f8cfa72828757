include(GenerateExportHeader)

# zorna_component(<target> [PCH CORE|WIDGETS] [PUBLIC <libs...>] [PRIVATE <libs...>] [DEPENDS <libs...>])
# One library per component directory: inc/ holds the headers, src/ the sources.
# PCH: the library shares the libraries' precompiled header of Qt Core (CORE, for the libraries
# without widgets) or of Core, Gui and Widgets (WIDGETS); see cmake/ZornaBuild.cmake.
# Files are globbed so that adding a class needs no edit here.
# PUBLIC: what the public headers need; PRIVATE: what only the sources need.
# DEPENDS is the old spelling of PUBLIC.
# Each library gets an export header <target>Export.h with the macro <TARGET>_EXPORT
# (for example pdmExport.h and PDM_EXPORT); symbols are hidden unless exported.
function(zorna_component target)
  cmake_parse_arguments(ZC "" "PCH" "DEPENDS;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c)
  file(GLOB _inc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/inc/*.h ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
  if(NOT _src)
    message(STATUS "${target}: no sources yet, not built")
    return()
  endif()
  add_library(${target} ${_src} ${_inc})
  string(TOUPPER ${target} _upper)
  set(_export_dir ${CMAKE_CURRENT_BINARY_DIR}/export)
  generate_export_header(${target}
    BASE_NAME ${target}
    EXPORT_MACRO_NAME ${_upper}_EXPORT
    EXPORT_FILE_NAME ${_export_dir}/${target}Export.h)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET ${ZORNA_VISIBILITY}
    C_VISIBILITY_PRESET ${ZORNA_VISIBILITY}
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/inc ${_export_dir}
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ZC_DEPENDS} ${ZC_PUBLIC} PRIVATE ${ZC_PRIVATE})
  if(ZC_PCH)
    string(TOLOWER ${ZC_PCH} _pch)
    zorna_use_pch(${target} zornapch_lib_${_pch})
    set_target_properties(${target} PROPERTIES ZORNA_PCH_PROVIDER zornapch_lib_${_pch})
  endif()
endfunction()

# zorna_translations(<target> <name>): translations/<name>_en.ts holds the English texts of the
# target's sources; the .qm goes beside the program, where start-up loads "translations/*_<lang>.qm".
function(zorna_translations target name)
  set(_ts ${PROJECT_SOURCE_DIR}/translations/${name}_en.ts)
  if(NOT EXISTS ${_ts})
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_abs)
  foreach(_s ${_sources})
    if(IS_ABSOLUTE ${_s})
      list(APPEND _abs ${_s})
    elseif(EXISTS ${_dir}/${_s})
      list(APPEND _abs ${_dir}/${_s})
    endif()
  endforeach()
  set_source_files_properties(${_ts} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/bin/translations)
  qt_add_translations(${target} TS_FILES ${_ts} SOURCES ${_abs}
                      QM_FILES_OUTPUT_VARIABLE _qm LUPDATE_OPTIONS -no-obsolete)
endfunction()

# Every test writes in the tests' folder: TMPDIR and HOME point into it, on a RAM-backed file
# system where the machine has one, so that no test waits on the syncs of a busy disk and none
# writes in the user's home. The fixture's setup test (tests/CMakeLists.txt) makes it;
# scripts/test_sandbox.py, around the whole suite in scripts/test.sh, checks that the tests wrote
# nothing into the checkout or the build's shared folders, and removes it.
if(IS_DIRECTORY /dev/shm)
  string(SHA1 _zorna_build_hash "${PROJECT_BINARY_DIR}")
  string(SUBSTRING ${_zorna_build_hash} 0 12 _zorna_build_hash)
  set(ZORNA_TEST_SANDBOX /dev/shm/zorna-tests-${_zorna_build_hash})
else()
  set(ZORNA_TEST_SANDBOX ${PROJECT_BINARY_DIR}/test-sandbox)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/zorna-test-sandbox.txt CONTENT "${ZORNA_TEST_SANDBOX}\n")

# zorna_test_sandbox(<tests...>): these tests write in that folder.
function(zorna_test_sandbox)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION
    TMPDIR=set:${ZORNA_TEST_SANDBOX}/tmp HOME=set:${ZORNA_TEST_SANDBOX}/home
    XDG_CONFIG_HOME=unset: XDG_DATA_HOME=unset: XDG_CACHE_HOME=unset: XDG_STATE_HOME=unset:)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED zorna_test_sandbox)
endfunction()

# zorna_test_real_disk(<tests...>): tests about durability (a killed save, a failed write) keep
# their temporary files on the disk, where a sync is a real one.
function(zorna_test_real_disk)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION TMPDIR=reset:)
endfunction()

# zorna_tests(<component> LIBS <libs...>): one executable per tst_*.cpp in the current directory,
# each linked with the test-support library. A test's classes are in its source, which includes
# "<name>.moc": moc runs on that source with the project's include folders only, without the
# automatic moc step (seven tenths of a second per program, for a run of a few hundredths). A test
# that adds headers with signals links their moc from an object library (see tests/displayorg).
function(zorna_tests component)
  cmake_parse_arguments(ZT "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(NOT _tests)
    return()
  endif()
  foreach(_t ${_tests})
    get_filename_component(_name ${_t} NAME_WE)
    set(_exe ${component}_${_name})
    set(_mocdir ${CMAKE_CURRENT_BINARY_DIR}/${_exe}_moc)
    # moc reads our headers for the interfaces and meta-types they declare, not Qt's: those it
    # knows, and reading them is what made the automatic step cost seventy times more.
    set(_mocflags "-I$<JOIN:$<FILTER:$<TARGET_PROPERTY:${_exe},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr/>,$<SEMICOLON>-I>")
    add_custom_command(OUTPUT ${_mocdir}/${_name}.moc
      COMMAND Qt6::moc ${_mocflags} ${_t} -o ${_mocdir}/${_name}.moc
      DEPENDS ${_t} Qt6::moc VERBATIM COMMAND_EXPAND_LISTS)
    add_executable(${_exe} ${_t} ${_mocdir}/${_name}.moc)
    set_target_properties(${_exe} PROPERTIES AUTOMOC OFF)
    target_include_directories(${_exe} PRIVATE ${_mocdir})
    target_link_libraries(${_exe} PRIVATE Qt6::Test ${ZT_LIBS})
    if(TARGET zornatestsupport)
      target_link_libraries(${_exe} PRIVATE zornatestsupport)
    endif()
    target_compile_definitions(${_exe} PRIVATE
      ZORNA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
      ZORNA_CONFIG_DIR="${PROJECT_SOURCE_DIR}/config"
      ZORNA_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
    zorna_use_pch(${_exe} zornapch_tests EMPTY_MOCS)
    add_test(NAME ${_exe} COMMAND ${_exe})
    set_tests_properties(${_exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
    zorna_test_sandbox(${_exe})
  endforeach()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/ZornaTolua.cmake)
