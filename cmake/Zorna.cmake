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
  target_compile_options(${target} PRIVATE ${ZORNA_LIBRARY_CI_OPTIONS})
  # A library's calls of its own exported functions (its virtual functions in its vtables, most
  # of its relocations) bound when it is linked, not looked up through every library of the
  # process at each start: a test program starts with about a third fewer symbol lookups. Only
  # functions: data stays one copy for the whole process. No program or library of ours defines
  # a function of another library to replace it.
  target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
  if(ZC_PCH)
    string(TOLOWER ${ZC_PCH} _pch)
    zorna_use_pch(${target} zornapch_lib_${_pch})
    set_target_properties(${target} PROPERTIES ZORNA_PCH_PROVIDER zornapch_lib_${_pch})
  endif()
endfunction()

# zorna_ci_optimised(<target> <sources...>): in the CI build (unoptimised) these sources of the
# target are compiled -O2, together in one translation unit of their own, as a unity batch
# includes them: the tests spend more processor time in their -O0 code than the -O2 compile costs,
# and one unit parses the headers once where a unit per source would parse them again each time.
# Without the precompiled header (Clang refuses one of another -O). Other build types: unchanged.
function(zorna_ci_optimised target)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "CI")
    return()
  endif()
  set(_text "")
  foreach(_src IN LISTS ARGN)
    get_filename_component(_abs ${_src} ABSOLUTE)
    string(APPEND _text "#include \"${_abs}\"\n")
  endforeach()
  # scripts/check_sources_alone.py reads the members of the files in zornaOptimised/.
  set(_unit ${CMAKE_CURRENT_BINARY_DIR}/zornaOptimised/${target}_optimised.cpp)
  file(CONFIGURE OUTPUT ${_unit} CONTENT "${_text}")
  set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${_unit})
  set_source_files_properties(${_unit} PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -O2)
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
  set(_entries)
  foreach(_t ${ARGN})
    zorna_test_entries(_e ${_t})
    list(APPEND _entries ${_e})
  endforeach()
  set_property(TEST ${_entries} APPEND PROPERTY ENVIRONMENT_MODIFICATION TMPDIR=reset:)
endfunction()

# The tests of a folder compile in batches: one program per ZORNA_TEST_BATCH_SIZE tests, whose only
# source (made by scripts/test_batches.py) includes the project headers its tests include once, then
# each test inside a namespace of its own; bin/<test> is a link to the batch program, which runs the
# test its name gives. Each test stays a ctest test of its own, run in a process of its own with the
# same settings; the headers are parsed once per batch instead of once per test. A test the script
# finds unfit (what must stay at file level) and a test whose program the folder's CMakeLists.txt
# names (TARGET, target_*(), add_dependencies()) or lists after ALONE keep a program of their own.
# ZORNA_TEST_BATCHES=OFF builds every test as a program of its own.
option(ZORNA_TEST_BATCHES "Compile the tests of a folder in programs of several tests" ON)
set(ZORNA_TEST_BATCH_SIZE 8 CACHE STRING "Tests per batch program")

# _zorna_libs_reach(<var> <library> <libs...>): TRUE when one of libs is the library or links it
# publicly, directly or through others.
function(_zorna_libs_reach var library)
  set(_todo ${ARGN})
  set(_seen)
  set(${var} FALSE PARENT_SCOPE)
  while(_todo)
    list(POP_FRONT _todo _l)
    if(_l STREQUAL library)
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
    if(_l IN_LIST _seen OR NOT TARGET ${_l})
      continue()
    endif()
    list(APPEND _seen ${_l})
    get_target_property(_imported ${_l} IMPORTED)
    if(_imported)
      continue()
    endif()
    get_target_property(_next ${_l} INTERFACE_LINK_LIBRARIES)
    if(_next)
      list(APPEND _todo ${_next})
    endif()
  endwhile()
endfunction()

# zorna_link_test_helpers(<target> <libs...>): links the tests' helper libraries whose component
# one of libs reaches (tests/support/CMakeLists.txt): zornatestmodel for pdm, zornatestimages for
# pdmfm, zornatestproject for project.
function(zorna_link_test_helpers target)
  foreach(_pair zornatestmodel:pdm zornatestimages:pdmfm zornatestproject:project)
    string(REPLACE ":" ";" _pair ${_pair})
    list(GET _pair 0 _helpers)
    list(GET _pair 1 _component)
    if(TARGET ${_helpers})
      _zorna_libs_reach(_reach ${_component} ${ARGN})
      if(_reach)
        target_link_libraries(${target} PRIVATE ${_helpers})
      endif()
    endif()
  endforeach()
endfunction()

# What every test program has: Qt Test, the folder's libraries, the test-support library (and its
# helpers over the model where the libraries reach the model's), where the data are, the tests'
# precompiled header.
function(_zorna_test_program_setup target libs)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${target} PRIVATE Qt6::Test ${libs})
  if(TARGET zornatestsupport)
    target_link_libraries(${target} PRIVATE zornatestsupport)
    # The loader looks each symbol up in the program's libraries in the order the program names
    # them: the C and C++ runtimes and Qt, where most symbols are, first instead of after every
    # project library (a tenth of a large test program's start, and of a library it loads later).
    # The same libraries, all linked through the support library anyway: only their order changes.
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" -lc -lm -lstdc++ -lgcc_s
      $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> "LINKER:--pop-state")
  endif()
  zorna_link_test_helpers(${target} ${libs})
  target_compile_definitions(${target} PRIVATE
    ZORNA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    ZORNA_CONFIG_DIR="${PROJECT_SOURCE_DIR}/config"
    ZORNA_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
  zorna_use_pch(${target} zornapch_tests EMPTY_MOCS)
endfunction()

# A test's classes are in its source, which includes "<name>.moc": moc runs on that source with
# the project's include folders only, without the automatic moc step (seven tenths of a second per
# program, for a run of a few hundredths). moc reads our headers for the interfaces and meta-types
# they declare, not Qt's: those it knows, and reading them is what made the automatic step cost
# seventy times more. A test that adds headers with signals links their moc from an object library
# (see tests/displayorg).
function(_zorna_test_moc target source out)
  get_filename_component(_name ${source} NAME_WE)
  set(_mocdir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  # Each folder once: a batch program lists its moc folder once per member, and moc looked for
  # every include in each copy (the first copy finds what a later one would).
  set(_mocflags "-I$<JOIN:$<REMOVE_DUPLICATES:$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr/>>,$<SEMICOLON>-I>")
  add_custom_command(OUTPUT ${_mocdir}/${_name}.moc
    COMMAND Qt6::moc ${_mocflags} ${source} -o ${_mocdir}/${_name}.moc
    DEPENDS ${source} Qt6::moc VERBATIM COMMAND_EXPAND_LISTS)
  target_include_directories(${target} PRIVATE ${_mocdir})
  set(${out} ${_mocdir}/${_name}.moc PARENT_SCOPE)
endfunction()

# zorna_test_shards(<test> <count> [EACH <function>...]), before the folder's zorna_tests(): the
# test runs as <count> ctest entries <test>_shard<k> side by side, which deal its data rows and
# functions out between them (scripts/test_shard.py) and together run each once. A function named
# after EACH runs in every entry and takes its own share (a fuzz's seeds, tests/support/testShard.h).
# For a test over a tenth of its timeout at rest: CI may be ten times slower.
function(zorna_test_shards test count)
  cmake_parse_arguments(ZS "" "" "EACH" ${ARGN})
  set_property(GLOBAL PROPERTY ZORNA_TEST_SHARDS_${test} ${count})
  set_property(GLOBAL PROPERTY ZORNA_TEST_SHARDS_EACH_${test} ${ZS_EACH})
endfunction()

# zorna_test_entries(<var> <test>): the ctest entries of the test (its shards, or itself).
function(zorna_test_entries var test)
  get_property(_entries GLOBAL PROPERTY ZORNA_TEST_ENTRIES_${test})
  if(NOT _entries)
    set(_entries ${test})
  endif()
  set(${var} ${_entries} PARENT_SCOPE)
endfunction()

function(_zorna_add_test name command)
  get_property(_count GLOBAL PROPERTY ZORNA_TEST_SHARDS_${name})
  if(_count AND Python3_EXECUTABLE)
    get_property(_each GLOBAL PROPERTY ZORNA_TEST_SHARDS_EACH_${name})
    if(_each)
      set(_each --each ${_each})
    endif()
    set(_program ${command})
    if(TARGET ${command})
      set(_program $<TARGET_FILE:${command}>)
    endif()
    set(_entries)
    foreach(_k RANGE 1 ${_count})
      add_test(NAME ${name}_shard${_k}
               COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/test_shard.py ${_k} ${_count} ${_program} ${_each})
      list(APPEND _entries ${name}_shard${_k})
    endforeach()
    set_property(GLOBAL PROPERTY ZORNA_TEST_ENTRIES_${name} ${_entries})
  else()
    add_test(NAME ${name} COMMAND ${command})
    set(_entries ${name})
  endif()
  set_tests_properties(${_entries} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
  zorna_test_sandbox(${_entries})
endfunction()

# zorna_split_batches(<var> <size> <files...>): the files in as many batches as <size> asks, of
# even sizes, in their order; each batch is one element, its files joined by "|".
function(zorna_split_batches var size)
  set(_files ${ARGN})
  list(LENGTH _files _n)
  math(EXPR _count "(${_n} + ${size} - 1) / ${size}")
  set(_batches)
  set(_i 0)
  set(_numbers)
  if(_count GREATER 0)
    foreach(_b RANGE 1 ${_count})
      list(APPEND _numbers ${_b})
    endforeach()
  endif()
  foreach(_b ${_numbers})
    math(EXPR _end "${_n} * ${_b} / ${_count}")
    set(_batch)
    while(_i LESS _end)
      list(GET _files ${_i} _f)
      list(APPEND _batch ${_f})
      math(EXPR _i "${_i} + 1")
    endwhile()
    list(JOIN _batch "|" _joined)
    list(APPEND _batches "${_joined}")
  endforeach()
  set(${var} ${_batches} PARENT_SCOPE)
endfunction()

# zorna_batch_program(<target> <names> <files> [KEEP_TARGETS] [INSTANCES]): one program for the
# programs <names> (a list), made of the sources <files> (each with its main) by
# scripts/test_batches.py; bin/<name> links to it and runs that member, and
# `cmake --build . --target <name>` builds it. KEEP_TARGETS: the members keep targets of their own
# (the tools), which build bin/<name> as a program of its own when asked by name; the links are
# then not declared to the build. INSTANCES: the source declares the Qt instances the test-support
# library compiles (tests/support/zornaTestInstances.h), for programs that link it.
function(zorna_batch_program target names files)
  cmake_parse_arguments(ZB "KEEP_TARGETS;INSTANCES" "" "" ${ARGN})
  set(_wrapper ${CMAKE_CURRENT_BINARY_DIR}/zornaTestBatch/${target}.cpp)
  set(_pairs)
  if(ZB_INSTANCES)
    set(_pairs --instances)
  endif()
  foreach(_name _file IN ZIP_LISTS names files)
    list(APPEND _pairs ${_name}=${_file})
  endforeach()
  add_custom_command(OUTPUT ${_wrapper}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/test_batches.py source ${_wrapper} ${_pairs}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/scripts/test_batches.py VERBATIM)
  add_executable(${target} ${_wrapper})
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  foreach(_name ${names})
    set(_byproducts BYPRODUCTS ${PROJECT_BINARY_DIR}/bin/${_name})
    if(ZB_KEEP_TARGETS)
      set(_byproducts)
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE_NAME:${target}> ${PROJECT_BINARY_DIR}/bin/${_name}
      ${_byproducts} VERBATIM)
    if(NOT ZB_KEEP_TARGETS)
      add_custom_target(${_name} DEPENDS ${target})
      set_property(GLOBAL PROPERTY ZORNA_PROGRAM_OF_${_name} ${target})
    endif()
  endforeach()
endfunction()

# zorna_batch_alone(<var> <prefix> <stem> <files...>): the files (<stem>*.cpp) that keep a
# program of their own: those scripts/test_batches.py finds unfit, and those whose program
# <prefix><stem>... the current folder's CMakeLists.txt names (TARGET, target_*(), add_dependencies()).
function(zorna_batch_alone var prefix stem)
  set(_alone)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt _lists)
  string(REGEX MATCHALL "(TARGET|target_[a-z_]+\\(|add_dependencies\\()[ \t\r\n]*${prefix}${stem}[A-Za-z0-9_]+"
         _named "${_lists}")
  foreach(_n ${_named})
    string(REGEX REPLACE ".*${prefix}(${stem}[A-Za-z0-9_]+)$" "\\1" _n "${_n}")
    list(APPEND _alone ${CMAKE_CURRENT_SOURCE_DIR}/${_n}.cpp)
  endforeach()
  _zorna_batch_unfit(_unfit ${ARGN})
  list(APPEND _alone ${_unfit})
  set(${var} ${_alone} PARENT_SCOPE)
endfunction()

# _zorna_batch_unfit(<var> <files...>): the files scripts/test_batches.py finds unfit for a batch.
# The script looks at each file alone: its first call plans every test, benchmark and tool source
# at once (a call per folder was half of a fresh configure), later calls only files it has not seen.
function(_zorna_batch_unfit var)
  get_property(_started GLOBAL PROPERTY ZORNA_BATCH_PLAN_STARTED)
  set(_ask ${ARGN})
  if(NOT _started)
    file(GLOB _candidates ${PROJECT_SOURCE_DIR}/tests/*/tst_*.cpp ${PROJECT_SOURCE_DIR}/bench/bench_*.cpp
         ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*/*.cpp)
    list(APPEND _ask ${_candidates})
    set_property(GLOBAL PROPERTY ZORNA_BATCH_PLAN_STARTED ON)
  else()
    get_property(_planned GLOBAL PROPERTY ZORNA_BATCH_PLANNED)
    list(REMOVE_ITEM _ask ${_planned})
  endif()
  list(REMOVE_DUPLICATES _ask)
  if(_ask)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/test_batches.py plan ${_ask}
                    OUTPUT_VARIABLE _plan RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "scripts/test_batches.py plan failed in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    string(REGEX MATCHALL "[^\n]+" _plan "${_plan}")
    set(_new_unfit)
    foreach(_line ${_plan})
      string(REGEX REPLACE "\t.*" "" _f "${_line}")
      list(APPEND _new_unfit ${_f})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY ZORNA_BATCH_PLANNED ${_ask})
    set_property(GLOBAL APPEND PROPERTY ZORNA_BATCH_UNFIT ${_new_unfit})
  endif()
  get_property(_all_unfit GLOBAL PROPERTY ZORNA_BATCH_UNFIT)
  set(_unfit)
  foreach(_f ${ARGN})
    if(_f IN_LIST _all_unfit)
      list(APPEND _unfit ${_f})
    endif()
  endforeach()
  set(${var} ${_unfit} PARENT_SCOPE)
endfunction()

# zorna_run_targets(<out> <target>...): those of the targets a test or a build step of their folders
# runs by its target (add_test(... COMMAND <target>), $<TARGET_FILE:...>), or that a document runs
# from the build folder (the target property ZORNA_RUN).
function(zorna_run_targets out)
  set(_lists)
  set(_dirs)
  set(_run_targets)
  foreach(_t ${ARGN})
    get_target_property(_dir ${_t} SOURCE_DIR)
    if(NOT _dir IN_LIST _dirs)
      list(APPEND _dirs ${_dir})
      file(READ ${_dir}/CMakeLists.txt _text)
      string(APPEND _lists "${_text}\n")
    endif()
    get_target_property(_kept ${_t} ZORNA_RUN)
    if(_kept)
      list(APPEND _run_targets ${_t})
    endif()
  endforeach()
  string(REGEX MATCHALL "TARGET_FILE(_DIR|_NAME)?:[A-Za-z0-9_]+|add_test\\(NAME [A-Za-z0-9_]+ COMMAND [A-Za-z0-9_]+"
         _run "${_lists}")
  foreach(_r ${_run})
    string(REGEX REPLACE ".*[: ]([A-Za-z0-9_]+)$" "\\1" _r "${_r}")
    list(APPEND _run_targets ${_r})
  endforeach()
  set(${out} ${_run_targets} PARENT_SCOPE)
endfunction()

# zorna_syntax_only(<target>...): in the CI build type, the targets' sources are compiled for
# their syntax and types only and nothing is linked: a program there is a script that says to
# build it optimised (scripts/syntax_only.sh, their compiler and link launcher).
function(zorna_syntax_only)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "CI")
    return()
  endif()
  foreach(_t ${ARGN})
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "EXECUTABLE" OR _type STREQUAL "OBJECT_LIBRARY")
      set_target_properties(${_t} PROPERTIES
        C_COMPILER_LAUNCHER "sh;${PROJECT_SOURCE_DIR}/scripts/syntax_only.sh;compile"
        CXX_COMPILER_LAUNCHER "sh;${PROJECT_SOURCE_DIR}/scripts/syntax_only.sh;compile"
        RULE_LAUNCH_LINK "sh \"${PROJECT_SOURCE_DIR}/scripts/syntax_only.sh\" link")
    endif()
  endforeach()
endfunction()

# zorna_program_batches(<prefix>): the programs of one source file that the current folder and
# its sub-folders define, compiled in batch programs <prefix><k> as the tests are, those with the
# same settings (libraries, include folders, definitions, options, precompiled header) together.
# bin/<program> links to its batch and runs that program with its command line; each program keeps
# its target, out of the default build, which builds it alone into bin/<program> when asked by name.
# Programs a test, a build step or a document runs (zorna_run_targets), programs with meta-object
# code (the automatic moc step) and sources the script finds unfit keep their own.
function(zorna_program_batches prefix)
  zorna_build_targets(_targets ${CMAKE_CURRENT_SOURCE_DIR})
  zorna_run_targets(_run_targets ${_targets})
  get_directory_property(_top_defs DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} COMPILE_DEFINITIONS)
  set(_programs)
  set(_files)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    if(NOT _type STREQUAL "EXECUTABLE" OR _t IN_LIST _run_targets)
      continue()
    endif()
    get_target_property(_srcdir ${_t} SOURCE_DIR)
    get_target_property(_sources ${_t} SOURCES)
    set(_cpp)
    set(_other)
    foreach(_s ${_sources})
      if(NOT IS_ABSOLUTE ${_s})
        set(_s ${_srcdir}/${_s})
      endif()
      if(_s MATCHES "\\.(cpp|cc|cxx|c)$")
        list(APPEND _cpp ${_s})
      elseif(NOT _s MATCHES "\\.(h|hpp)$")
        list(APPEND _other ${_s})
      endif()
    endforeach()
    list(LENGTH _cpp _n)
    get_directory_property(_defs DIRECTORY ${_srcdir} COMPILE_DEFINITIONS)
    if(NOT _n EQUAL 1 OR _other OR NOT "${_defs}" STREQUAL "${_top_defs}")
      continue()
    endif()
    file(STRINGS ${_cpp} _qobject REGEX "Q_OBJECT|Q_GADGET")
    if(NOT _qobject)
      list(APPEND _programs ${_t})
      list(APPEND _files ${_cpp})
    endif()
  endforeach()
  if(NOT _files)
    return()
  endif()
  _zorna_batch_unfit(_unfit ${_files})
  # Programs with the same settings, in the order they were defined. Their libraries and include
  # folders are joined: most tools link a library or a folder of their own, and each alone parsed
  # the shared headers again (no two of the folders hold headers of the same name).
  set(_properties LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_OPTIONS
                  PRECOMPILE_HEADERS_REUSE_FROM CXX_STANDARD)
  set(_joined LINK_LIBRARIES INCLUDE_DIRECTORIES)
  set(_keys)
  foreach(_t _f IN ZIP_LISTS _programs _files)
    if(_f IN_LIST _unfit)
      continue()
    endif()
    set(_key)
    foreach(_p ${_properties})
      if(_p IN_LIST _joined)
        continue()
      endif()
      get_target_property(_v ${_t} ${_p})
      string(APPEND _key "${_p}=${_v}\n")
    endforeach()
    string(MD5 _key "${_key}")
    if(NOT _key IN_LIST _keys)
      list(APPEND _keys ${_key})
      set(_group_${_key})
    endif()
    list(APPEND _group_${_key} ${_f})
    set(_program_of_${_f} ${_t})
  endforeach()
  set(_k 0)
  foreach(_key ${_keys})
    list(LENGTH _group_${_key} _n)
    if(_n LESS 2)
      continue()
    endif()
    zorna_split_batches(_batches ${ZORNA_TEST_BATCH_SIZE} ${_group_${_key}})
    foreach(_members ${_batches})
      math(EXPR _k "${_k} + 1")
      string(REPLACE "|" ";" _members "${_members}")
      set(_names)
      foreach(_f ${_members})
        set(_t ${_program_of_${_f}})
        list(APPEND _names ${_t})
        # Left by a batch build, bin/<program> is a link: the linker would write through it (a
        # launcher, as a PRE_LINK step must be added where the program is defined).
        get_target_property(_out ${_t} RUNTIME_OUTPUT_DIRECTORY)
        set_target_properties(${_t} PROPERTIES EXCLUDE_FROM_ALL ON
                              RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E rm -f ${_out}/${_t} &&")
      endforeach()
      set(_batch ${prefix}${_k})
      zorna_batch_program(${_batch} "${_names}" "${_members}" KEEP_TARGETS)
      list(GET _names 0 _first)
      foreach(_p ${_properties})
        get_target_property(_v ${_first} ${_p})
        if(_p IN_LIST _joined)
          set(_v)
          foreach(_m ${_names})
            get_target_property(_mv ${_m} ${_p})
            if(_mv)
              list(APPEND _v ${_mv})
            endif()
          endforeach()
          list(REMOVE_DUPLICATES _v)
        endif()
        if(_p STREQUAL "PRECOMPILE_HEADERS_REUSE_FROM" AND _v)
          target_precompile_headers(${_batch} REUSE_FROM ${_v})
        elseif(_v)
          set_property(TARGET ${_batch} PROPERTY ${_p} "${_v}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# zorna_tests(<component> LIBS <libs...> [ALONE <tst_name...>]): the tests tst_*.cpp of the
# current directory, ctest tests <component>_tst_<name>, in batch programs or programs of their
# own (see above). ZORNA_TEST_PROGRAMS (in the caller's scope) lists the programs, for settings
# that all of the folder's tests share.
function(zorna_tests component)
  cmake_parse_arguments(ZT "" "" "LIBS;ALONE" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  set(ZORNA_TEST_PROGRAMS "" PARENT_SCOPE)
  if(NOT _tests)
    return()
  endif()
  list(SORT _tests)
  set(_alone)
  if(ZORNA_TEST_BATCHES AND Python3_EXECUTABLE)
    foreach(_a ${ZT_ALONE})
      list(APPEND _alone ${CMAKE_CURRENT_SOURCE_DIR}/${_a}.cpp)
    endforeach()
    zorna_batch_alone(_found "${component}_" "tst_" ${_tests})
    list(APPEND _alone ${_found})
  else()
    set(_alone ${_tests})
  endif()
  set(_programs)
  set(_batched)
  foreach(_t ${_tests})
    get_filename_component(_name ${_t} NAME_WE)
    set(_exe ${component}_${_name})
    if(_t IN_LIST _alone)
      add_executable(${_exe} ${_t})
      _zorna_test_moc(${_exe} ${_t} _moc)
      target_sources(${_exe} PRIVATE ${_moc})
      _zorna_test_program_setup(${_exe} "${ZT_LIBS}")
      # Left by a batch build, bin/<test> is a link: the linker would write through it.
      add_custom_command(TARGET ${_exe} PRE_LINK COMMAND ${CMAKE_COMMAND} -E rm -f $<TARGET_FILE:${_exe}>)
      _zorna_add_test(${_exe} ${_exe})
      set_property(GLOBAL PROPERTY ZORNA_PROGRAM_OF_${_exe} ${_exe})
      list(APPEND _programs ${_exe})
    else()
      list(APPEND _batched ${_t})
    endif()
  endforeach()
  zorna_split_batches(_batches ${ZORNA_TEST_BATCH_SIZE} ${_batched})
  set(_k 0)
  foreach(_members ${_batches})
    math(EXPR _k "${_k} + 1")
    string(REPLACE "|" ";" _members "${_members}")
    set(_target ${component}_tests${_k})
    set(_names)
    foreach(_t ${_members})
      get_filename_component(_name ${_t} NAME_WE)
      list(APPEND _names ${component}_${_name})
    endforeach()
    zorna_batch_program(${_target} "${_names}" "${_members}" INSTANCES)
    set(_mocs)
    foreach(_t ${_members})
      _zorna_test_moc(${_target} ${_t} _moc)
      list(APPEND _mocs ${_moc})
    endforeach()
    # The batch's source includes the members, which include their moc output.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/zornaTestBatch/${_target}.cpp
                                PROPERTIES OBJECT_DEPENDS "${_mocs}")
    _zorna_test_program_setup(${_target} "${ZT_LIBS}")
    foreach(_exe ${_names})
      _zorna_add_test(${_exe} ${PROJECT_BINARY_DIR}/bin/${_exe})
    endforeach()
    list(APPEND _programs ${_target})
  endforeach()
  set(ZORNA_TEST_PROGRAMS ${_programs} PARENT_SCOPE)
endfunction()

# zorna_test_program(<var> <test>): the program that holds the test (its own or its batch's), or
# nothing when the test is not built.
function(zorna_test_program var test)
  get_property(_p GLOBAL PROPERTY ZORNA_PROGRAM_OF_${test})
  set(${var} "${_p}" PARENT_SCOPE)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/ZornaTolua.cmake)
