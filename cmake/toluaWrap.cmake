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
# Every int argument goes through one checked conversion: a number no int holds is refused at
# the start of the function's body (before any local with a destructor exists, as the refusal
# longjmps) and the cast itself saturates.
cmake_policy(VERSION 3.20)
set(_checked "")
set(_rest "${_cpp}")
set(_cast "((int)  tolua_tonumber(tolua_S,")
while(TRUE)
  string(FIND "${_rest}" "${_cast}" _at)
  if(_at EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${_rest}" 0 ${_at} _head)
  # The body's opening brace (" {" alone on its line), after the argument checks.
  string(FIND "${_head}" "\n {\n" _body REVERSE)
  if(_body EQUAL -1)
    tolua_wrap_fail("an int argument outside a function body in ${PKG}")
  endif()
  math(EXPR _body "${_body} + 4")
  string(SUBSTRING "${_head}" ${_body} -1 _opening)
  string(FIND "${_opening}" "\n}\n" _crossed)
  if(NOT _crossed EQUAL -1)
    tolua_wrap_fail("an int argument outside a function body in ${PKG}")
  endif()
  string(SUBSTRING "${_rest}" ${_body} -1 _tail)
  string(FIND "${_tail}" "\n}\n" _end)
  if(_end EQUAL -1)
    tolua_wrap_fail("a function without its end in ${PKG}")
  endif()
  string(SUBSTRING "${_tail}" 0 ${_end} _function)
  string(SUBSTRING "${_tail}" ${_end} -1 _rest)
  string(SUBSTRING "${_head}" 0 ${_body} _before)
  string(REGEX MATCHALL "\\(\\(int\\)  tolua_tonumber\\(tolua_S,[0-9]+," _args "${_function}")
  if(NOT _args)
    tolua_wrap_fail("an int argument outside its function body in ${PKG}")
  endif()
  set(_checks "")
  foreach(_arg IN LISTS _args)
    string(REGEX REPLACE ".*tolua_S,([0-9]+),$" "\\1" _n "${_arg}")
    string(APPEND _checks "  luaCheckIntArgument(tolua_S,${_n});\n")
  endforeach()
  string(REPLACE "${_cast}" "(luaNumberToInt)(tolua_tonumber(tolua_S," _function "${_function}")
  string(APPEND _checked "${_before}${_checks}${_function}")
endwhile()
set(_cpp "${_checked}${_rest}")
set(_cpp "#include \"luaNumbers.h\"\n${_cpp}")
# Every text argument goes through one check, in the argument checks that run before the body
# (no local with a destructor exists there): its bytes are charged to the run's budget and a text
# longer than any field uses is refused before it is copied.
foreach(_kind cppstring string)
  string(REGEX REPLACE "([^_])tolua_is${_kind}\\(tolua_S,([0-9]+),([^,()]+),&tolua_err\\)"
         "\\1(luaCheckTextArgument(tolua_S,\\2) && tolua_is${_kind}(tolua_S,\\2,\\3,&tolua_err))" _cpp "${_cpp}")
  if(_cpp MATCHES "[^_]tolua_is${_kind}\\(tolua_S,[0-9]+,[^,()]+,&tolua_err\\)[^)]")
    tolua_wrap_fail("a text argument without its check in ${PKG}")
  endif()
endforeach()
# A setter (a method set<Name>) keeps its text in place of the one it gave the same object
# before: its check charges the difference (the setter's argument checks, up to their end).
set(_checked "")
set(_rest "${_cpp}")
while(TRUE)
  string(REGEX MATCH "static int (tolua_${NAME}_[A-Za-z0-9]+_set[A-Z][A-Za-z0-9]*[0-9][0-9])\\(lua_State\\* tolua_S\\)\n{\n" _m "${_rest}")
  if(NOT _m)
    break()
  endif()
  set(_setter "${CMAKE_MATCH_1}")
  string(FIND "${_rest}" "${_m}" _at)
  string(SUBSTRING "${_rest}" 0 ${_at} _before)
  string(SUBSTRING "${_rest}" ${_at} -1 _tail)
  string(FIND "${_tail}" "goto tolua_lerror" _end)
  if(_end EQUAL -1)
    tolua_wrap_fail("a setter without its argument checks in ${PKG}")
  endif()
  string(SUBSTRING "${_tail}" 0 ${_end} _head)
  string(SUBSTRING "${_tail}" ${_end} -1 _rest)
  string(REPLACE "luaCheckTextArgument(tolua_S," "luaCheckSetterText(\"${_setter}\",tolua_S," _head "${_head}")
  string(APPEND _checked "${_before}${_head}")
endwhile()
set(_cpp "${_checked}${_rest}")
set(_cpp "#include \"luaTexts.h\"\n${_cpp}")

# A method's self is checked right after it is read, before the other arguments become locals
# with destructors (std::string): the refusal longjmps, and a local made before it would leak.
string(REGEX REPLACE
       "(\n  [^\n]* self = [^\n]*tolua_tousertype\\(tolua_S,1,0\\);\n)((  [^\n#]*\n)*)#ifndef TOLUA_RELEASE\n(  if \\(!self\\) tolua_error\\([^\n]*\n)#endif\n"
       "\\1\\4\\2" _cpp "${_cpp}")
if(_cpp MATCHES "\n  [^\n]* self = [^\n]*\n  [^\n]*\n(  [^\n#]*\n)*#ifndef TOLUA_RELEASE\n  if \\(!self\\)")
  tolua_wrap_fail("a method whose self is checked after its other arguments in ${PKG}")
endif()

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
