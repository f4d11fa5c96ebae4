# quarnby_library(NAME DIR [DEPS ...]): a static library made of every source
# below DIR (but those matching an EXCLUDE regex). New files are picked up at the next build without editing lists.
function(quarnby_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.c)
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# quarnby_test(NAME DIR LIBS...): one GoogleTest binary from the sources below
# DIR, run by ctest as one entry. Tests find their fixtures through
# QUARNBY_TEST_FIXTURES and write only below the build's temporary folder.
function(quarnby_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUARNBY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests"
    QUARNBY_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp"
    QUARNBY_DATA_DIR="${QUARNBY_DATA_DIR}")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QUARNBY_DOCS=${CMAKE_BINARY_DIR}/test-tmp/docs;HOME=${CMAKE_BINARY_DIR}/test-tmp/home;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-tmp/xdg")
endfunction()
