# The build's helpers: libraries, tools' programs and test binaries from
# globbed sources (new files are picked up at the next build without editing
# lists), with precompiled headers, and the test files compiled in batches.

option(QUARNBY_PCH "Precompile the standard and GoogleTest headers" ON)
set(QUARNBY_UNITY_BATCH 8 CACHE STRING "Test files compiled together in one unit (1: each file alone)")

# The standard headers most of our sources include, precompiled once for all
# libraries and programs (the PCH of the library quarnby_pch). Only system
# headers belong here: a header of ours would reach every room, and a room
# would no longer see what it includes that it should not. Sources still
# include what they use; a build with QUARNBY_PCH=OFF shows where one does not.
set(QUARNBY_PCH_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <functional> <iterator> <map> <memory> <string> <utility> <vector>)
# The tests' own precompiled header adds GoogleTest and what the tests use most.
set(QUARNBY_TEST_PCH_HEADERS ${QUARNBY_PCH_HEADERS}
  <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream> <set> <sstream>)

# quarnby_use_pch(TARGET): TARGET compiles with the shared precompiled header.
function(quarnby_use_pch target)
  if(QUARNBY_PCH)
    target_precompile_headers(${target} REUSE_FROM quarnby_pch)
  endif()
endfunction()

if(NOT TARGET quarnby_pch)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/pch.cpp CONTENT "// The precompiled header's own unit.\n")
  add_library(quarnby_pch OBJECT ${CMAKE_BINARY_DIR}/pch/pch.cpp)
  if(QUARNBY_PCH)
    target_precompile_headers(quarnby_pch PRIVATE ${QUARNBY_PCH_HEADERS})
  endif()
endif()

# quarnby_library(NAME DIR [DEPS ...] [EXCLUDE regex ...] [PCH header ...]): a
# static library made of every source below DIR (but those matching an EXCLUDE
# regex). With PCH, the library precompiles a header of its own: the shared
# standard headers and the ones named (<...> or [["dir/name.h"]]), for a
# library above the core whose every unit parses the same big headers of the
# libraries it stands on. The same caution holds: a source still includes what
# it uses, and a build with QUARNBY_PCH=OFF shows where one does not.
function(quarnby_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.c)
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  if(QUARNBY_PCH AND ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${QUARNBY_PCH_HEADERS} ${ARG_PCH})
  else()
    quarnby_use_pch(${name})
  endif()
  quarnby_pgo_library(${name} "${sources}")
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# What every test unit compiles with: the fixtures' and data folders, and
# GoogleTest. Test code is compiled at -O0 in every build: its time goes to
# the libraries under test, which keep the build's own level, and the test
# units, where GoogleTest's expansions and the fixtures' code are most of what
# the optimiser would see, compile in half the time of -O1. In the fuzz build
# the test code goes without the coverage instrumentation (QUARNBY_NO_COVERAGE),
# which is for the code the fuzz targets run, not the tests; it cost a fifth
# of each test unit's compile.
function(quarnby_test_settings target)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    QUARNBY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests"
    QUARNBY_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp"
    QUARNBY_DATA_DIR="${QUARNBY_DATA_DIR}")
  target_compile_options(${target} PRIVATE -O0)
  set_property(TARGET ${target} PROPERTY QUARNBY_NO_COVERAGE ON)
endfunction()

# The tests' precompiled header, made once for every test binary.
function(quarnby_test_pch)
  if(TARGET quarnby_test_pch)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/test_pch.cpp CONTENT "// The tests' precompiled header's own unit.\n")
  add_library(quarnby_test_pch OBJECT ${CMAKE_BINARY_DIR}/pch/test_pch.cpp)
  quarnby_test_settings(quarnby_test_pch)
  target_precompile_headers(quarnby_test_pch PRIVATE ${QUARNBY_TEST_PCH_HEADERS})
endfunction()

# quarnby_test(NAME DIR LIBS...): one GoogleTest binary from the sources below
# DIR, run by ctest as one entry. Tests find their fixtures through
# QUARNBY_TEST_FIXTURES and write only below the build's temporary folder.
#
# The test files of one folder are compiled together, QUARNBY_UNITY_BATCH to a
# unit, each file inside a namespace of its own (cmake/unity_source.cmake), so
# that a file's own names never meet another file's. What a new test file must
# keep to: everything it defines for itself stays in the file (helpers,
# fixtures, constants, using-directives, as usual); whatever another file or
# a library must see (a fake a library links to, a global a header declares
# extern) goes into a file without tests, which is compiled on its own.
function(quarnby_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(SORT sources)
  add_executable(${name})
  quarnby_test_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
  if(QUARNBY_PCH)
    quarnby_test_pch()
    target_precompile_headers(${name} REUSE_FROM quarnby_test_pch)
  endif()

  # Files without tests, and every file when batches are of one, alone; the
  # others by folder, in batches of at most QUARNBY_UNITY_BATCH.
  set(folders)
  foreach(source ${sources})
    file(STRINGS ${source} tests LIMIT_COUNT 1 REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    if(QUARNBY_UNITY_BATCH LESS_EQUAL 1 OR NOT tests)
      target_sources(${name} PRIVATE ${source})
      continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(files_${key})
    endif()
    list(APPEND files_${key} ${source})
  endforeach()
  foreach(key ${folders})
    list(LENGTH files_${key} count)
    if(count EQUAL 1)
      target_sources(${name} PRIVATE ${files_${key}})
      continue()
    endif()
    # Batches of even size: 20 files in batches of 8 make 7, 7 and 6.
    math(EXPR batches "(${count} + ${QUARNBY_UNITY_BATCH} - 1) / ${QUARNBY_UNITY_BATCH}")
    math(EXPR last "${batches} - 1")
    foreach(batch RANGE ${last})
      math(EXPR begin "${count} * ${batch} / ${batches}")
      math(EXPR end "${count} * (${batch} + 1) / ${batches}")
      math(EXPR length "${end} - ${begin}")
      list(SUBLIST files_${key} ${begin} ${length} batch_sources)
      list(GET batch_sources 0 first)
      get_filename_component(folder ${first} DIRECTORY)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
      string(MAKE_C_IDENTIFIER "${relative}" stem)
      set(unity ${CMAKE_CURRENT_BINARY_DIR}/unity/${name}/${stem}_${batch}.cpp)
      add_custom_command(OUTPUT ${unity}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${unity} "-DSOURCES=${batch_sources}"
                -P ${CMAKE_SOURCE_DIR}/cmake/unity_source.cmake
        DEPENDS ${batch_sources} ${CMAKE_SOURCE_DIR}/cmake/unity_source.cmake
        COMMENT "Batching ${relative} (${length} test files)"
        VERBATIM)
      target_sources(${name} PRIVATE ${unity})
      # Every test class of a batch derives from a fixture in its file's
      # anonymous namespace, which GCC reports for a file included by another.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${unity} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endif()
    endforeach()
  endforeach()

  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QUARNBY_DOCS=${CMAKE_BINARY_DIR}/test-tmp/docs;HOME=${CMAKE_BINARY_DIR}/test-tmp/home;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-tmp/xdg")
endfunction()
