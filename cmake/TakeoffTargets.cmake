# Shared build rules.  Every library under src/ is one folder whose sources
# are picked up by glob, so adding a file needs no edit here.

set(TAKEOFF_WARNINGS -Wall -Wextra)
if(TAKEOFF_WERROR)
  list(APPEND TAKEOFF_WARNINGS -Werror)
endif()

if(TAKEOFF_SANITIZE)
  set(TAKEOFF_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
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
  if(NOT ARG_WIDGETS)
    set_property(TARGET ${name} PROPERTY TAKEOFF_CORE ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY TAKEOFF_LIBRARIES ${name})
endfunction()

# takeoff_tests(<name> DEPS <targets...>)
# One GoogleTest executable from the *.cpp files of the current test folder.
function(takeoff_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TAKEOFF_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAKEOFF_FIXTURES=${PROJECT_SOURCE_DIR}/../shared/fixtures;TAKEOFF_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    TIMEOUT 600)
endfunction()

# Core libraries must never pull in QtWidgets.  Checked once all targets exist.
function(takeoff_check_layers)
  get_property(libs GLOBAL PROPERTY TAKEOFF_LIBRARIES)
  foreach(lib IN LISTS libs)
    get_target_property(core ${lib} TAKEOFF_CORE)
    if(core)
      get_target_property(deps ${lib} LINK_LIBRARIES)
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
