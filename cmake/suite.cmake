# suite_library(<target> [DEPS <libs>...])
#
# One static library per folder: every *.cpp of the folder that is not a
# test goes into the library; every *_test.cpp goes into one test program
# <target>_tests that CTest runs test by test.
function(suite_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(_src)
  set(_tests)
  foreach(f IN LISTS _all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND _tests ${f})
    else()
      list(APPEND _src ${f})
    endif()
  endforeach()
  if(NOT _src)
    return()
  endif()
  add_library(${target} STATIC ${_src})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(_tests)
    add_executable(${target}_tests ${_tests})
    target_link_libraries(${target}_tests PRIVATE ${target} testsupport ${ARG_TEST_DEPS})
    target_compile_definitions(${target}_tests PRIVATE
      TESTDATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
      SUITE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
    set_target_properties(${target}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${target}_tests
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
