# Runs the tolua++ generator so that a broken package fails the build.
# cmake -DTOLUA=<generator> -DPKG=<main .pkg> -DNAME=<package> -DOUT_CPP=<file> -DOUT_H=<file> -P toluaWrap.cmake
# The generator exits 0 on parse errors and on missing inputs and leaves an old output in place,
# so it writes into fresh files, its messages are checked, and the outputs are replaced only
# when the new text is complete. The timestamp line is dropped (it would defeat ccache).
# Every failure removes the outputs too: a stale binding must not build as if it were new.
macro(tolua_wrap_fail text)
  file(REMOVE "${OUT_CPP}.new" "${OUT_H}.new" "${OUT_CPP}" "${OUT_H}")
  message(FATAL_ERROR "toluaWrap: ${text}")
endmacro()

foreach(_v TOLUA PKG NAME OUT_CPP OUT_H)
  if(NOT DEFINED ${_v} OR "${${_v}}" STREQUAL "")
    message(FATAL_ERROR "toluaWrap: ${_v} not given")
  endif()
endforeach()
if(NOT EXISTS "${PKG}")
  tolua_wrap_fail("package file ${PKG} not found")
endif()
get_filename_component(_pkgdir "${PKG}" DIRECTORY)
get_filename_component(_pkgname "${PKG}" NAME)
get_filename_component(_outdir "${OUT_CPP}" DIRECTORY)
file(MAKE_DIRECTORY "${_outdir}")
set(_tmpcpp "${OUT_CPP}.new")
set(_tmph "${OUT_H}.new")
file(REMOVE "${_tmpcpp}" "${_tmph}")

# $pfile names are read relative to the working directory: run in the package's folder.
execute_process(COMMAND "${TOLUA}" -n "${NAME}" -o "${_tmpcpp}" -H "${_tmph}" "${_pkgname}"
                WORKING_DIRECTORY "${_pkgdir}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_msg "${_out}${_err}")
if(NOT _rc EQUAL 0 OR _msg MATCHES "tolua internal error|tolua error|#parse error|curr code for error|No such file")
  tolua_wrap_fail("tolua++ failed on ${PKG}:\n${_msg}")
endif()
# Module variables always draw this note; any other warning is shown.
string(REPLACE "** tolua warning: Mapping variable to global may degrade performance." "" _notes "${_msg}")
if(_notes MATCHES "warning")
  message(WARNING "toluaWrap: ${_notes}")
endif()
if(NOT EXISTS "${_tmpcpp}" OR NOT EXISTS "${_tmph}")
  tolua_wrap_fail("tolua++ wrote nothing for ${PKG}:\n${_msg}")
endif()
file(READ "${_tmpcpp}" _cpp)
file(READ "${_tmph}" _h)
file(REMOVE "${_tmpcpp}" "${_tmph}")
if(NOT _cpp MATCHES "int +tolua_${NAME}_open \\(lua_State\\* tolua_S\\)\n{" OR NOT _cpp MATCHES "static void tolua_reg_types")
  tolua_wrap_fail("tolua++ output for ${PKG} is incomplete")
endif()

string(REGEX REPLACE "Generated automatically by ([^ ]+) on [^\n]*\\." "Generated automatically by \\1." _cpp "${_cpp}")
string(REGEX REPLACE "Generated automatically by ([^ ]+) on [^\n]*\\." "Generated automatically by \\1." _h "${_h}")
# The type registration becomes reachable (registerSgLuaTypes) and unique per package.
string(REPLACE "static void tolua_reg_types (lua_State* tolua_S)"
               "void tolua_${NAME}_reg_types (lua_State* tolua_S)" _cpp "${_cpp}")
string(REPLACE "tolua_reg_types(tolua_S);" "tolua_${NAME}_reg_types(tolua_S);" _cpp "${_cpp}")
set(_cpp "#ifdef TOLUA_RELEASE\n#error \"TOLUA_RELEASE removes the argument checks of the bindings\"\n#endif\n#include \"${NAME}_tolua.h\"\n${_cpp}")
string(TOUPPER "${NAME}" _guard)
set(_h "#ifndef ${_guard}_TOLUA_H\n#define ${_guard}_TOLUA_H\n\nstruct lua_State;\n#ifndef TOLUA_API\n#define TOLUA_API extern\n#endif\n${_h}\nvoid tolua_${NAME}_reg_types (lua_State* tolua_S);\n\n#endif\n")

# Unchanged outputs keep their time stamps, so nothing recompiles.
foreach(_pair "OUT_CPP;_cpp" "OUT_H;_h")
  list(GET _pair 0 _file)
  list(GET _pair 1 _text)
  set(_old "")
  if(EXISTS "${${_file}}")
    file(READ "${${_file}}" _old)
  endif()
  if(NOT _old STREQUAL "${${_text}}")
    file(WRITE "${${_file}}" "${${_text}}")
  endif()
endforeach()
