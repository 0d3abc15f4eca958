# Shared build rules.  Every library under src/ is one folder whose sources
# are picked up by glob, so adding a file needs no edit here.

set(TAKEOFF_WARNINGS -Wall -Wextra)
if(TAKEOFF_WERROR)
  list(APPEND TAKEOFF_WARNINGS -Werror)
endif()

# The test programs' own code (the cases and GoogleTest's macros around
# them) is compiled without optimisation in the Debug build: it is most of
# what the test build compiles, takes two to three times as long to compile
# optimised, and the time the tests run is spent in the libraries, which
# keep the build's flags.  The sanitizers check both alike.
set(TAKEOFF_TEST_OPTIONS $<$<CONFIG:Debug>:-O0>)

if(TAKEOFF_SANITIZE)
  set(TAKEOFF_SAN_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow
      -fno-omit-frame-pointer)
  add_compile_options(${TAKEOFF_SAN_FLAGS})
  add_link_options(${TAKEOFF_SAN_FLAGS})
endif()

# takeoff_library(<name> [QT] DEPS <targets...>)
# Builds a static library from the *.cpp files of the current folder.
# QT marks a library allowed to link Qt6::Gui; core libraries never link
# QtWidgets, only the widget libraries (declared with WIDGETS) do.
function(takeoff_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_compile_options(${name} PRIVATE ${TAKEOFF_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY TAKEOFF_FOLDER ${folder})
  if(NOT ARG_WIDGETS)
    set_property(TARGET ${name} PROPERTY TAKEOFF_CORE ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY TAKEOFF_LIBRARIES ${name})
endfunction()

# takeoff_tests(<name> [COST <seconds>] [SHARDS <n>] DEPS <targets...>)
# One GoogleTest executable from the *.cpp files of the current test folder.
# COST, about the seconds it runs, lets ctest start the longest programs
# first when it has no times of its own yet (a clean clone), so that they
# do not run alone at the end.  SHARDS splits a long program into n ctest
# entries, <name>_1_of_n and on, each running every n-th of its tests
# (GoogleTest's sharding), so that none comes near its time limit on a busy
# machine and ctest can run them side by side; a test added to the program
# runs in exactly one of them.
function(takeoff_tests name)
  cmake_parse_arguments(ARG "" "COST;SHARDS" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(TAKEOFF_SANITIZE)
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TAKEOFF_WARNINGS} ${TAKEOFF_TEST_OPTIONS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    if(ARG_SHARDS EQUAL 1)
      set(entry ${name})
      set(environment "QT_QPA_PLATFORM=offscreen")
    else()
      set(entry ${name}_${shard}_of_${ARG_SHARDS})
      math(EXPR index "${shard} - 1")
      set(environment "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endif()
    add_test(NAME ${entry} COMMAND ${name})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
    if(ARG_COST)
      math(EXPR cost "(${ARG_COST} + ${ARG_SHARDS} - 1) / ${ARG_SHARDS}")
      set_tests_properties(${entry} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# takeoff_layer([WINDOWS] <folders...>)
# Declares the next layer up: folders of src/ (relative to it) whose code
# includes headers of, and whose libraries link, folders of their own layer
# and of the layers declared before it only.  WINDOWS marks a layer that
# holds widget libraries only: what drives windows.
function(takeoff_layer)
  cmake_parse_arguments(ARG "WINDOWS" "" "" ${ARGN})
  get_property(layers GLOBAL PROPERTY TAKEOFF_LAYERS)
  list(LENGTH layers index)
  foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
    set_property(GLOBAL PROPERTY TAKEOFF_LAYER_OF_${folder} ${index})
  endforeach()
  if(ARG_WINDOWS)
    set_property(GLOBAL APPEND PROPERTY TAKEOFF_WINDOW_LAYERS ${index})
  endif()
  string(JOIN " " line ${ARG_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY TAKEOFF_LAYERS "${line}")
endfunction()

# The layer of a library, from its folder; fails for a folder in no layer.
function(_takeoff_layer_of lib out)
  get_target_property(folder ${lib} TAKEOFF_FOLDER)
  get_property(layer GLOBAL PROPERTY TAKEOFF_LAYER_OF_${folder})
  if(layer STREQUAL "")
    message(FATAL_ERROR "library ${lib} is in src/${folder}/, which is in no layer: add the folder to "
      "a takeoff_layer in src/CMakeLists.txt")
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# Checked once all targets exist: core libraries never pull in QtWidgets;
# a library links libraries of its own layer and the layers below only; a
# layer of windows holds no core library; and the #include lines of src/
# keep to the layers (tools/check_layers.py, here and again in the build
# whenever a source changed).
function(takeoff_check_layers)
  get_property(libs GLOBAL PROPERTY TAKEOFF_LIBRARIES)
  get_property(window_layers GLOBAL PROPERTY TAKEOFF_WINDOW_LAYERS)
  foreach(lib IN LISTS libs)
    _takeoff_layer_of(${lib} layer)
    get_target_property(folder ${lib} TAKEOFF_FOLDER)
    get_target_property(core ${lib} TAKEOFF_CORE)
    if(core AND layer IN_LIST window_layers)
      message(FATAL_ERROR "core library ${lib} is in src/${folder}/, whose layer holds what drives windows: "
        "code that needs no window lives with the model or in a folder named for what it does")
    endif()
    get_target_property(deps ${lib} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(dep IN_LIST libs)
        _takeoff_layer_of(${dep} deplayer)
        if(deplayer GREATER layer)
          get_target_property(depfolder ${dep} TAKEOFF_FOLDER)
          message(FATAL_ERROR "library ${lib} (src/${folder}/) links ${dep} (src/${depfolder}/) of a higher "
            "layer; see takeoff_layer in src/CMakeLists.txt")
        endif()
      endif()
    endforeach()
    if(core)
      foreach(dep IN LISTS deps)
        if(dep STREQUAL "Qt6::Widgets" OR dep STREQUAL "Qt6::PrintSupport" OR dep STREQUAL "Qt6::SvgWidgets")
          message(FATAL_ERROR "core library ${lib} links ${dep}; widgets belong in a WIDGETS library")
        endif()
        if(TARGET ${dep})
          get_target_property(depcore ${dep} TAKEOFF_CORE)
          list(FIND libs ${dep} isours)
          if(NOT isours EQUAL -1 AND NOT depcore)
            message(FATAL_ERROR "core library ${lib} depends on widget library ${dep}")
          endif()
        endif()
      endforeach()
    endif()
  endforeach()

  get_property(layers GLOBAL PROPERTY TAKEOFF_LAYERS)
  list(JOIN layers "\n" text)
  set(layers_file ${CMAKE_BINARY_DIR}/layers.txt)
  file(CONFIGURE OUTPUT ${layers_file} CONTENT "${text}\n" @ONLY)
  set(script ${PROJECT_SOURCE_DIR}/tools/check_layers.py)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} check ${PROJECT_SOURCE_DIR}/src ${layers_file}
    RESULT_VARIABLE rc ERROR_VARIABLE faults)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "includes that run up the layers:\n${faults}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${script} check ${PROJECT_SOURCE_DIR}/src ${layers_file} ${stamp}
    DEPENDS ${script} ${layers_file} ${sources}
    COMMENT "Checking the includes against the layers"
    VERBATIM)
  add_custom_target(takeoff_layers_check ALL DEPENDS ${stamp})
endfunction()

# takeoff_builtin_tables(<target> <set> <output.cpp>)
# Generates the C++ of one set of built-in tables (see
# tools/gen_builtin_tables.py) from the data files in src/resources/tables
# and compiles it into the target.
function(takeoff_builtin_tables target set output)
  set(tables ${PROJECT_SOURCE_DIR}/src/resources/tables)
  set(script ${PROJECT_SOURCE_DIR}/tools/gen_builtin_tables.py)
  file(GLOB data CONFIGURE_DEPENDS ${tables}/*.tsv)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${output})
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${script} ${set} ${tables} ${out}
    DEPENDS ${script} ${data}
    COMMENT "Generating the built-in ${set} tables"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# takeoff_text_data(<program> [<files variable>])
# Writes the data files of src/resources/TextData (UTF-8 in the sources)
# into the folder TextData beside <program>, in code page 932 with CR LF
# line ends as the program reads them (tools/cp932-text), whenever a source
# changes.  The written paths go into <files variable> when it is given.
function(takeoff_text_data program)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/resources/TextData/*)
  get_target_property(dir ${program} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    get_target_property(dir ${program} BINARY_DIR)
  endif()
  set(outputs "")
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    set(out ${dir}/TextData/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/TextData
      COMMAND cp932-text ${source} ${out}
      DEPENDS cp932-text ${source}
      COMMENT "Writing TextData/${name} beside ${program}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${program}_text_data DEPENDS ${outputs})
  add_dependencies(${program} ${program}_text_data)
  if(ARGC GREATER 1)
    set(${ARGV1} ${outputs} PARENT_SCOPE)
  endif()
endfunction()

# Precompiled headers.  Three sets of headers, by what a target may use:
# the standard library, Qt's painting classes on top, Qt's widgets on top
# of those; test programs add GoogleTest.  Each set is compiled once, in a
# small carrier target whose compile options match those of its users, and
# every library, test program and tool reuses the set that fits it.  A set
# that does not fit a user (other options or macros) fails the build with
# -Winvalid-pch under -Werror, so a mismatch is never silently slow.
option(TAKEOFF_PCH "Precompile the standard, Qt and GoogleTest headers" ON)
set(TAKEOFF_PCH_STD
  <algorithm> <array> <charconv> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <functional> <limits> <map> <memory> <optional> <set> <stdexcept> <string>
  <string_view> <unordered_map> <utility> <vector>)
set(TAKEOFF_PCH_GUI
  <QByteArray> <QColor> <QFont> <QImage> <QPainter> <QPainterPath> <QPen> <QPolygonF>
  <QRectF> <QString> <QTransform>)
set(TAKEOFF_PCH_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
  <QDockWidget> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMessageBox> <QPushButton>
  <QToolBar> <QToolButton> <QVBoxLayout> <QWidget>)
set(TAKEOFF_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# The Qt level a target compiles against: widgets, gui or none, from the
# libraries it links, followed through our own libraries.
function(_takeoff_qt_level target out)
  set(level none)
  set(todo ${target})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt6::(Widgets|PrintSupport|Test)$")
      set(level widgets)
      break()
    elseif(t MATCHES "^Qt6::(Gui|Svg)$")
      set(level gui)
    elseif(NOT t MATCHES "::")
      get_target_property(deps ${t} LINK_LIBRARIES)
      if(deps)
        list(APPEND todo ${deps})
      endif()
    endif()
  endwhile()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# Makes the carrier target of one set: pch_<lib|test>_<none|gui|widgets>.
function(_takeoff_pch_carrier name level test)
  if(TARGET ${name})
    return()
  endif()
  set(anchor ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(WRITE ${anchor} "int ${name}_anchor() { return 0; }\n")
  add_library(${name} STATIC ${anchor})
  target_compile_options(${name} PRIVATE ${TAKEOFF_WARNINGS})
  set(headers ${TAKEOFF_PCH_STD})
  if(level STREQUAL gui)
    target_link_libraries(${name} PRIVATE Qt6::Gui)
    list(APPEND headers ${TAKEOFF_PCH_GUI})
  elseif(level STREQUAL widgets)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    list(APPEND headers ${TAKEOFF_PCH_GUI} ${TAKEOFF_PCH_WIDGETS})
  endif()
  if(test)
    target_compile_options(${name} PRIVATE ${TAKEOFF_TEST_OPTIONS})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
    list(APPEND headers ${TAKEOFF_PCH_TEST})
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Gives every target made in <dir> and below a precompiled header set.
function(takeoff_apply_pch dir)
  if(NOT TAKEOFF_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR t MATCHES "^pch_")
      continue()
    endif()
    _takeoff_qt_level(${t} level)
    get_target_property(deps ${t} LINK_LIBRARIES)
    set(test OFF)
    if(deps AND ("GTest::gtest" IN_LIST deps OR "testsupport" IN_LIST deps))
      set(test ON)
      set(carrier pch_test_${level})
    else()
      set(carrier pch_lib_${level})
    endif()
    _takeoff_pch_carrier(${carrier} ${level} ${test})
    target_precompile_headers(${t} REUSE_FROM ${carrier})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    takeoff_apply_pch(${sub})
  endforeach()
endfunction()

# Unity build: each target's sources are compiled in groups of up to
# TAKEOFF_UNITY_SIZE files, so the headers are read once per group.  The
# groups are made by tools/unity_groups.py so that no file sees a name that
# another file of its group keeps to itself; before the target compiles the
# same script checks the groups against the sources as they are now, and a
# clash (a file edited since cmake ran) fails the build instead of changing
# what a name means.
option(TAKEOFF_UNITY "Compile each target's sources in groups (unity build)" ON)
set(TAKEOFF_UNITY_SIZE 16 CACHE STRING "Most source files in one unity group")

# The .cpp files of a target that are in the source tree.
function(_takeoff_unity_sources t out)
  get_target_property(srcs ${t} SOURCES)
  get_target_property(dir ${t} SOURCE_DIR)
  set(cpps "")
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir})
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${s} generated)
      if(EXISTS ${s} AND NOT generated)
        list(APPEND cpps ${s})
      endif()
    endif()
  endforeach()
  set(${out} ${cpps} PARENT_SCOPE)
endfunction()

# The libraries and programs made in <dir> and below.
function(_takeoff_targets_below dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _takeoff_targets_below(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every library and program made in <dir> and below its unity groups
# (one run of the script plans them all).
function(takeoff_apply_unity dir)
  if(NOT TAKEOFF_UNITY)
    return()
  endif()
  set(script ${PROJECT_SOURCE_DIR}/tools/unity_groups.py)
  set(request ${CMAKE_BINARY_DIR}/unity/request.txt)
  set(lines "")
  set(grouped "")
  _takeoff_targets_below(${dir} targets)
  foreach(t IN LISTS targets)
    _takeoff_unity_sources(${t} cpps)
    list(LENGTH cpps count)
    if(count LESS 2)
      continue()
    endif()
    list(APPEND grouped ${t})
    foreach(file IN LISTS cpps)
      string(APPEND lines "${CMAKE_BINARY_DIR}/unity/${t}.txt|${file}\n")
    endforeach()
  endforeach()
  file(WRITE ${request} "${lines}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} plan ${TAKEOFF_UNITY_SIZE} ${request}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the unity groups could not be made")
  endif()
  # One check of every plan: it runs again when a grouped file or a plan
  # changed, and then looks only at the plans that did.
  set(stamp ${CMAKE_BINARY_DIR}/unity/groups.checked)
  set(plans "")
  set(all_cpps "")
  foreach(t IN LISTS grouped)
    set(plan ${CMAKE_BINARY_DIR}/unity/${t}.txt)
    _takeoff_unity_sources(${t} cpps)
    list(APPEND plans ${plan})
    list(APPEND all_cpps ${cpps})
    # Each group is one source of our own that includes its files by paths
    # relative to it, so the compiles (and the file names the code sees)
    # are the same in every checkout and the compiler cache serves a second
    # clone too.  CMake's own unity sources name the files by absolute path.
    file(STRINGS ${plan} plan_lines)
    set(groups "")
    foreach(line IN LISTS plan_lines)
      string(REPLACE "|" ";" pair "${line}")
      list(GET pair 0 group)
      list(GET pair 1 file)
      set(unity_dir ${CMAKE_BINARY_DIR}/unity/${t})
      file(RELATIVE_PATH rel ${unity_dir} ${file})
      if(NOT group IN_LIST groups)
        list(APPEND groups ${group})
        set(text_${group} "/* generated from ${t}.txt */\n")
      endif()
      string(APPEND text_${group} "#include \"${rel}\"\n")
      set_source_files_properties(${file} TARGET_DIRECTORY ${t} PROPERTIES HEADER_FILE_ONLY ON)
    endforeach()
    foreach(group IN LISTS groups)
      # Written only when it changed, so configuring again compiles nothing.
      file(CONFIGURE OUTPUT ${unity_dir}/${group}.cxx CONTENT "${text_${group}}" @ONLY)
      target_sources(${t} PRIVATE ${unity_dir}/${group}.cxx)
    endforeach()
    # A class of a .cpp file may hold a member of a type of that file's
    # unnamed namespace; GCC says nothing of it in the file compiled alone
    # and should not once the file is included in a group.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${t} PRIVATE -Wno-subobject-linkage)
    endif()
    add_dependencies(${t} takeoff_unity_check)
  endforeach()
  if(grouped)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${Python3_EXECUTABLE} ${script} check ${stamp} ${plans}
      DEPENDS ${script} ${plans} ${all_cpps}
      COMMENT "Checking the unity groups"
      VERBATIM)
    add_custom_target(takeoff_unity_check DEPENDS ${stamp})
  endif()
endfunction()
