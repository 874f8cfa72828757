# Build cost: the CI build type, the linker and the precompiled headers (docs/ARCHITECTURE.md,
# "Keeping the build fast").

# CI: unoptimised, with NDEBUG as in the release builds and line tables only (enough for the
# crash log's stack). At -O1 the libraries compiled in twice the time, more than the tests then
# gain in running (a cold 2-core run: about 250 s of compile against 90 s of tests). Benchmarks
# are measured in an optimised build (RelWithDebInfo or Release) and say so when built here.
# project() leaves an empty cache entry for a build type it does not know: fill it once, and
# follow the old default in folders configured before.
foreach(_lang C CXX)
  if(NOT CMAKE_${_lang}_FLAGS_CI OR CMAKE_${_lang}_FLAGS_CI STREQUAL "-O1 -g1 -DNDEBUG")
    set(CMAKE_${_lang}_FLAGS_CI "-O0 -g1 -DNDEBUG" CACHE STRING "Flags of the CI build type" FORCE)
  endif()
endforeach()
mark_as_advanced(CMAKE_C_FLAGS_CI CMAKE_CXX_FLAGS_CI)
# The test programs, benchmarks and tools have no line tables in CI: Qt Test reports a failure's
# file and line from its macros, and the crash log reads the libraries' tables. Their compile is
# a tenth shorter. The crash-log test's helper keeps them (tests/platform).
set(ZORNA_PROGRAM_CI_OPTIONS $<$<CONFIG:CI>:-g0>)
# The component libraries neither (a tenth of their compile): only the platform library keeps
# them, whose frames the crash-log test reads with their lines (fonte/comp/platform).
set(ZORNA_LIBRARY_CI_OPTIONS $<$<CONFIG:CI>:-g0>)
# Release (scripts/run.sh): optimised as the benchmarks' build, with line tables for the crash
# log's stack instead of full debug information, which costs a quarter of the compile. CMake's
# own default (-O3) is replaced once; a value given by hand stays.
foreach(_lang C CXX)
  if(CMAKE_${_lang}_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
    set(CMAKE_${_lang}_FLAGS_RELEASE "-O2 -g1 -DNDEBUG" CACHE STRING "Flags of the Release build type" FORCE)
  endif()
endforeach()

# Valgrind 3.19 (Debian 12) cannot read Clang 14's default DWARF 5 (its strx and rnglistx
# forms): callgrind and memcheck need version 4. Only the version: the build type says how much.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fdebug-default-version=4)
endif()

# The linker: mold, else lld, else the default one. ZORNA_LINKER=default keeps the default.
set(ZORNA_LINKER "" CACHE STRING "Linker: mold, lld, default, or empty for the fastest one present")
include(CheckLinkerFlag)
set(_linkers ${ZORNA_LINKER})
if(NOT _linkers)
  set(_linkers mold lld)
endif()
set(ZORNA_LINKER_USED default)
foreach(_ld ${_linkers})
  if(_ld STREQUAL "default")
    break()
  endif()
  string(TOUPPER ${_ld} _LD)
  check_linker_flag(CXX -fuse-ld=${_ld} ZORNA_HAVE_LD_${_LD})
  if(ZORNA_HAVE_LD_${_LD})
    add_link_options(-fuse-ld=${_ld})
    set(ZORNA_LINKER_USED ${_ld})
    break()
  endif()
endforeach()
message(STATUS "Zorna: linker ${ZORNA_LINKER_USED}")

# Every call of QLocale::setDefault in our programs goes through the platform library's wrapper,
# which counts it: the interface's decimal separator is kept until the default locale changes
# (Qt gives no notice of that change, and asking the locale for every shown number is slow).
add_link_options("LINKER:--wrap=_ZN7QLocale10setDefaultERKS_")

# Every call of Qt's text hashes (qHash of a QStringView or a QByteArrayView: every QHash and QSet
# of texts) goes through a wrapper that clears the upper halves of the AVX registers after it,
# which Qt 6.4's hash leaves in use on processors with VAES (fonte/linkwrap). Each target links
# its own copy: some (qtutil, the sps tests) do not link the platform library.
add_library(zornatexthash STATIC ${PROJECT_SOURCE_DIR}/fonte/linkwrap/textHashWrap.cpp)
set_target_properties(zornatexthash PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(zornatexthash PRIVATE Qt6::Core)
add_link_options("LINKER:--wrap=_Z5qHash11QStringViewm" "LINKER:--wrap=_Z5qHash14QByteArrayViewm")
link_libraries(zornatexthash)

# The build runs Python at configure time and for every batch program's source: Debian's
# interpreter (scripts/setup.sh installs it) starts in 0.02 s of processor time, where a version
# manager's shim found first in PATH takes 0.25 s. Python3_EXECUTABLE=... chooses another one.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Python interpreter of the build's scripts")
endif()

# Precompiled headers: only the heavy headers that never change with our code (Qt's and the
# standard library's). A project header here would rebuild everything on each edit of it.
option(ZORNA_PCH "Precompiled headers" ON)
# The classes most of our files include, not the module headers: a header of every class of a
# module makes a larger precompiled header that costs more to load than it saves.
set(ZORNA_PCH_STD <algorithm> <cmath> <functional> <limits> <map> <memory> <set> <string>
    <utility> <vector>)
# Core: what the libraries without widgets may include.
set(ZORNA_PCH_CORE ${ZORNA_PCH_STD}
    <QAbstractItemModel> <QBitArray> <QByteArray> <QCoreApplication> <QDataStream> <QDateTime>
    <QDebug> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QHash> <QIODevice> <QItemSelectionModel>
    <QList> <QLocale> <QMap> <QMetaType> <QMimeData> <QModelIndex> <QObject> <QPair> <QPointer>
    <QRegularExpression> <QSet> <QSettings> <QSharedPointer> <QSortFilterProxyModel> <QString>
    <QStringList> <QTemporaryDir> <QTextStream> <QTimer> <QVariant> <QVariantList> <QVariantMap>
    <QVector> <QWeakPointer>)
# Widgets: Core with the Gui and Widgets classes, for the libraries with windows. Not
# QStandardItemModel: some thirty files use it, and it cost every other one 0.2 s to load.
set(ZORNA_PCH_WIDGETS ${ZORNA_PCH_CORE}
    <QBrush> <QClipboard> <QColor> <QCursor> <QFont> <QFontMetrics> <QIcon> <QImage> <QKeyEvent>
    <QPainter> <QPainterPath> <QPen> <QPixmap> <QPolygonF> <QTransform>
    <QUndoCommand> <QUndoStack> <QAction>
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QDoubleSpinBox>
    <QFileDialog> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit>
    <QListWidget> <QMainWindow> <QMenu> <QMessageBox> <QPushButton> <QRadioButton> <QScrollArea>
    <QScrollBar> <QSlider> <QSpacerItem> <QSpinBox> <QStyledItemDelegate> <QTableView>
    <QTableWidget> <QTextEdit> <QToolBar> <QToolButton> <QTreeView> <QVBoxLayout> <QWidget>)
# Tests and benchmarks: Widgets and Qt Test, and the Qt classes three or more test batches
# include (parsed in each of them before). Clang loads a class from the header only where a
# source uses it: the others compiled no slower.
set(ZORNA_PCH_TESTS ${ZORNA_PCH_WIDGETS} <QTest> <QSignalSpy> <QAbstractItemModelTester>
    <QRandomGenerator> <QStandardItemModel> <QPlainTextEdit> <QTreeWidget> <QProcess>
    <QDirIterator> <QInputDialog> <QFontComboBox> <QBuffer> <QPixmapCache>)

# Qt Test defines the test's own source and build folders for QFINDTESTDATA. Folders that differ
# from test to test would make each test program's definitions differ from the shared
# precompiled header's, and GCC would then ignore it: every test gets the tests' top folders.
if(ZORNA_PCH AND TARGET Qt6::Test)
  get_target_property(_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  string(REPLACE "$<TARGET_PROPERTY:SOURCE_DIR>" "${PROJECT_SOURCE_DIR}/tests" _defs "${_defs}")
  string(REPLACE "$<TARGET_PROPERTY:BINARY_DIR>" "${PROJECT_BINARY_DIR}/tests" _defs "${_defs}")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_defs}")
endif()

# zorna_pch_provider(<target> <CORE|WIDGETS|TESTS> [LIBRARY]): an object library that
# only builds the precompiled header, for others to share with zorna_use_pch. LIBRARY gives it the
# flags of the component libraries (hidden visibility), else those of programs.
function(zorna_pch_provider target kind)
  cmake_parse_arguments(ZP "LIBRARY" "" "" ${ARGN})
  set(_src ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "// Builds the precompiled header ${target} shares.\n")
  endif()
  add_library(${target} OBJECT ${_src})
  if(kind STREQUAL "CORE")
    target_link_libraries(${target} PRIVATE Qt6::Core)
  elseif(kind STREQUAL "WIDGETS")
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  else()
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test)
  endif()
  if(ZP_LIBRARY)
    set_target_properties(${target} PROPERTIES
      POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET ${ZORNA_VISIBILITY}
      VISIBILITY_INLINES_HIDDEN ON)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  # Clang writes the headers' times into the precompiled header and refuses it when they differ:
  # a header ccache serves to a fresh clone would be refused.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  if(kind STREQUAL "TESTS")
    target_compile_options(${target} PRIVATE ${ZORNA_PROGRAM_CI_OPTIONS})
  elseif(ZP_LIBRARY)
    target_compile_options(${target} PRIVATE ${ZORNA_LIBRARY_CI_OPTIONS})
  endif()
  target_precompile_headers(${target} PRIVATE ${ZORNA_PCH_${kind}})
endfunction()

# zorna_use_pch(<target> <provider>): the target reuses the provider's precompiled header. Its
# moc collection file stays without it where the target's moc output is included by its sources
# (test programs): there it is empty, and loading the header would cost more than it saves.
function(zorna_use_pch target provider)
  if(NOT ZORNA_PCH OR NOT TARGET ${provider})
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${provider})
  cmake_parse_arguments(ZU "EMPTY_MOCS" "" "" ${ARGN})
  if(ZU_EMPTY_MOCS)
    get_target_property(_bin ${target} BINARY_DIR)
    set_source_files_properties(${_bin}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# zorna_build_targets(<out> [<folder>]): every target the project's folders (or the folder and
# its sub-folders) define.
function(zorna_build_targets out)
  set(_all)
  set(_dirs ${PROJECT_SOURCE_DIR})
  if(ARGN)
    set(_dirs ${ARGN})
  endif()
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_sub DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND _all ${_targets})
  endwhile()
  set(${out} ${_all} PARENT_SCOPE)
endfunction()

# The automatic moc step reads Qt's headers and ours, not the standard library's nor those of
# GDAL or Lua: moc gives the same output for every header of ours, in a third of the time (the
# step was a twentieth of a cold build's processor time). A target's moc gets every include
# folder of its compile; this moc drops those outside the project and Qt. It looks in Qt's
# folders first: Qt's headers include each other hundreds of times a header, and each include
# was looked for in every folder of ours first (a tenth of the step's processor time). That finds
# the same files as long as no header or folder of ours has the name of one in Qt's folders,
# which configure checks; where one does, the folders keep their order.
option(ZORNA_MOC_QT_COPY "The automatic moc reads a copy of Qt's headers without what moc passes over" ON)
function(zorna_moc_wrapper)
  if(NOT TARGET Qt6::moc)
    return()
  endif()
  get_target_property(_qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  if(TARGET Qt6::Platform)
    get_target_property(_platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND _qt_dirs ${_platform_dirs})
  endif()
  list(REMOVE_DUPLICATES _qt_dirs)
  set(_qt_patterns)
  set(_qt_names)
  foreach(_d ${_qt_dirs})
    list(APPEND _qt_patterns "-I'${_d}'*")
    # The folders the pattern takes (the module folders beside QtCore) and what they hold.
    file(GLOB _sub LIST_DIRECTORIES true ${_d} ${_d}/*)
    foreach(_s ${_sub})
      if(IS_DIRECTORY ${_s})
        file(GLOB _names LIST_DIRECTORIES true RELATIVE ${_s} ${_s}/*)
        list(APPEND _qt_names ${_names})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _qt_names)
  set(_own_names)
  foreach(_top fonte tests/support tools)
    file(GLOB_RECURSE _files LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/${_top}/*)
    foreach(_f ${_files})
      if(IS_DIRECTORY ${_f} OR _f MATCHES "\\.(h|hpp)$")
        get_filename_component(_n ${_f} NAME)
        list(APPEND _own_names ${_n})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _own_names)
  set(_all_names ${_own_names} ${_qt_names})
  list(LENGTH _all_names _count)
  list(REMOVE_DUPLICATES _all_names)
  list(LENGTH _all_names _unique)
  if(NOT _count EQUAL _unique)
    foreach(_n ${_own_names})
      if(_n IN_LIST _qt_names)
        message(STATUS "Zorna: ${_n} has the name of a file in Qt's include folders: the automatic moc keeps the folders' order")
        break()
      endif()
    endforeach()
    set(_qt_patterns)
  endif()
  set(_own_patterns)
  foreach(_d ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${_qt_dirs})
    list(APPEND _own_patterns "-I'${_d}'*")
  endforeach()
  list(JOIN _qt_patterns "|" _qt_patterns)
  list(JOIN _own_patterns "|" _own_patterns)
  set(_qt_case)
  if(_qt_patterns)
    set(_qt_case "    ${_qt_patterns}) qt+=(\"$a\") ;;\n")
  endif()
  # Qt's folder as moc reads it (scripts/moc_qt_headers.py): each header without the function
  # bodies, plain classes' members and declarations moc passes over, the same macros, QObject
  # classes, gadgets and meta-types; the step took a third of its time. Made once per build
  # folder, again when a header of Qt's changes; check_moc_qt_headers compares what moc learns.
  set(_copy_case)
  if(ZORNA_MOC_QT_COPY AND Python3_EXECUTABLE AND _qt_patterns)
    foreach(_d ${_qt_dirs})
      if(IS_DIRECTORY ${_d}/QtCore)
        set(_qt_root ${_d})
      endif()
    endforeach()
  endif()
  if(_qt_root)
    set(_copy ${PROJECT_BINARY_DIR}/zornaMocQt)
    file(GLOB_RECURSE _qt_files LIST_DIRECTORIES false ${_qt_root}/*)
    add_custom_command(OUTPUT ${_copy}/.stamp
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/moc_qt_headers.py make ${_qt_root} ${_copy}
      DEPENDS ${PROJECT_SOURCE_DIR}/scripts/moc_qt_headers.py ${_qt_files}
      COMMENT "Qt's headers as moc reads them" VERBATIM)
    add_custom_target(zorna_moc_qt DEPENDS ${_copy}/.stamp)
    set(_copy_case "    -I'${_qt_root}'*) qt+=(\"-I${_copy}\${a#-I${_qt_root}}\") ;;\n")
    if(ZORNA_BUILD_TESTS)
      add_test(NAME check_moc_qt_headers
               COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/moc_qt_headers.py check
                       $<TARGET_FILE:Qt6::moc> ${_qt_root} ${_copy} ${CMAKE_CXX_COMPILER})
      zorna_test_sandbox(check_moc_qt_headers)
    endif()
  endif()
  set(_wrapper ${PROJECT_BINARY_DIR}/zornaMoc.sh)
  file(GENERATE OUTPUT ${_wrapper} CONTENT "#!/bin/bash
# moc of the automatic step without the include folders outside the project and Qt, Qt's first
# (cmake/ZornaBuild.cmake).
qt=()
rest=()
for a; do
  case \"$a\" in
${_copy_case}${_qt_case}    ${_own_patterns}) rest+=(\"$a\") ;;
    -I*) ;;
    *) rest+=(\"$a\") ;;
  esac
done
# moc frees and takes again large buffers for each file it reads; kept in the heap, their pages
# are not faulted in again (a tenth of the step).
export GLIBC_TUNABLES=glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=268435456
exec '$<TARGET_FILE:Qt6::moc>' \"\${qt[@]}\" \"\${rest[@]}\"
" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  zorna_build_targets(_targets)
  foreach(_t ${_targets})
    get_target_property(_automoc ${_t} AUTOMOC)
    if(_automoc)
      set_target_properties(${_t} PROPERTIES AUTOMOC_EXECUTABLE ${_wrapper})
      if(TARGET zorna_moc_qt)
        set_property(TARGET ${_t} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS zorna_moc_qt)
      endif()
    endif()
  endforeach()
endfunction()

# Programs (tools, benchmarks) whose sources declare no meta-object code need no automatic moc:
# its step and the compile of its empty collection file cost about a second of processor time per
# program, for some two hundred programs. A source is looked at with the header of its name beside
# it, as the automatic moc looks at them.
function(zorna_automoc_where_needed)
  zorna_build_targets(_targets)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    get_target_property(_automoc ${_t} AUTOMOC)
    if(NOT _type STREQUAL "EXECUTABLE" OR NOT _automoc)
      continue()
    endif()
    get_target_property(_srcdir ${_t} SOURCE_DIR)
    get_target_property(_sources ${_t} SOURCES)
    set(_files)
    foreach(_s ${_sources})
      if(_s MATCHES "^\\$<")
        set(_files NEEDED)
        break()
      endif()
      if(NOT IS_ABSOLUTE ${_s})
        set(_s ${_srcdir}/${_s})
      endif()
      list(APPEND _files ${_s})
      get_filename_component(_base ${_s} NAME_WLE)
      get_filename_component(_sdir ${_s} DIRECTORY)
      list(APPEND _files ${_sdir}/${_base}.h)
    endforeach()
    set(_needed OFF)
    foreach(_f ${_files})
      if(_f STREQUAL "NEEDED" OR (NOT EXISTS ${_f} AND NOT _f MATCHES "\\.h$"))
        set(_needed ON)
        break()
      endif()
      if(EXISTS ${_f} AND NOT IS_DIRECTORY ${_f})
        file(STRINGS ${_f} _meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|[.]moc\"|moc_")
        if(_meta)
          set(_needed ON)
          break()
        endif()
      endif()
    endforeach()
    if(NOT _needed)
      set_target_properties(${_t} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()


# The automatic moc's collection file (mocs_compilation.cpp, every moc output of a target) is
# compiled in the target's last unity batch instead of on its own: on its own it parsed again the
# headers of every class with signals, which the batches parse already (the collection files were
# a twentieth of a cold build's processor time). The file is included by a source of the target's
# own, as CMake leaves it out of the batches.
function(zorna_mocs_in_unity)
  zorna_build_targets(_targets)
  foreach(_t ${_targets})
    get_target_property(_automoc ${_t} AUTOMOC)
    get_target_property(_unity ${_t} UNITY_BUILD)
    get_target_property(_type ${_t} TYPE)
    get_target_property(_imported ${_t} IMPORTED)
    if(NOT _automoc OR NOT _unity OR _imported OR _type STREQUAL "INTERFACE_LIBRARY"
       OR _type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(_autogen_dir ${_t} AUTOGEN_BUILD_DIR)
    get_target_property(_bin ${_t} BINARY_DIR)
    if(NOT _autogen_dir)
      set(_autogen_dir ${_bin}/${_t}_autogen)
    endif()
    set(_mocs ${_autogen_dir}/mocs_compilation.cpp)
    set(_unity_src ${_bin}/zornaMocs/${_t}_mocs.cpp)
    file(CONFIGURE OUTPUT ${_unity_src} CONTENT "// The moc outputs of ${_t} (cmake/ZornaBuild.cmake).\n#include \"${_mocs}\"\n" @ONLY)
    set_source_files_properties(${_mocs} TARGET_DIRECTORY ${_t} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${_t} PRIVATE ${_unity_src})
  endforeach()
endfunction()
