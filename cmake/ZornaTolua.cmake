set(ZORNA_TOLUA_WRAPPER ${CMAKE_CURRENT_LIST_DIR}/toluaWrap.cmake)

# zorna_tolua_package(<target> <package name> <main pkg file>)
# Generates the tolua++ binding of the package (the main file and every .pkg beside it that it
# $pfile's) into <build>/tolua/<name>_tolua.{cpp,h} and adds it to the target. The generator runs
# through toluaWrap.cmake, which fails the build on a generator error or an empty output.
# Generated files stay out of unity batches: two packages define the same static helper names.
function(zorna_tolua_package target name pkg)
  get_filename_component(_pkg ${pkg} ABSOLUTE)
  get_filename_component(_dir ${_pkg} DIRECTORY)
  file(GLOB _pkgs CONFIGURE_DEPENDS ${_dir}/*.pkg)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/tolua)
  set(_cpp ${_out}/${name}_tolua.cpp)
  set(_h ${_out}/${name}_tolua.h)
  add_custom_command(OUTPUT ${_cpp} ${_h}
    COMMAND ${CMAKE_COMMAND} -DTOLUA=${TOLUAPP_EXECUTABLE} -DPKG=${_pkg} -DNAME=${name}
            -DOUT_CPP=${_cpp} -DOUT_H=${_h} -P ${ZORNA_TOLUA_WRAPPER}
    DEPENDS ${_pkgs} ${ZORNA_TOLUA_WRAPPER}
    COMMENT "tolua++ package ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_cpp} ${_h})
  # The generated code has unused parameters and variables by design.
  set_source_files_properties(${_cpp} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON
    COMPILE_OPTIONS "-Wno-unused-parameter;-Wno-unused-variable;-Wno-unused-but-set-variable;-Wno-unused-label;-Wno-unused-function")
  target_include_directories(${target} PRIVATE ${_out} ${TOLUAPP_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${TOLUAPP_LIBRARY})
endfunction()
