# Every test that CTest runs as a command of its own (the add_test tests:
# program runs, main jobs, shell checks) runs as a new user on a machine that
# never ran the suite: a home, settings, data, cache and runtime folder of its
# own under <build>/test-users/<test>, made empty by the fixture
# suite_test_users before the tests run. A command that sets one of these
# itself keeps its own. The tests of the test programs get theirs from the
# common test main (testsupport/main.cpp), one set per test.
#
#   cmake -DROOT=<folder> -DNAMES_FILE=<file with a;b;...> -P test-users.cmake
# is that fixture: it makes the folders anew.

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT ROOT MATCHES "/test-users$")
    message(FATAL_ERROR "test-users.cmake: ROOT must be the build's test-users folder, not \"${ROOT}\"")
  endif()
  file(READ "${NAMES_FILE}" NAMES)
  file(REMOVE_RECURSE "${ROOT}")
  foreach(n IN LISTS NAMES)
    file(MAKE_DIRECTORY "${ROOT}/${n}/home/Documents" "${ROOT}/${n}/config" "${ROOT}/${n}/data"
         "${ROOT}/${n}/cache" "${ROOT}/${n}/runtime")
    file(CHMOD "${ROOT}/${n}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  endforeach()
  return()
endif()

# Every add_test of the suite's folders goes through here: the test is made
# as asked, then gets its user's folders (in its own folder's scope, the
# only one where CMake lets a test's properties be set). Each argument is
# passed on whole, semicolons of shell commands included.
function(add_test)
  set(_code "_add_test(")
  math(EXPR _last "${ARGC} - 1")
  foreach(i RANGE ${_last})
    string(APPEND _code " [==[${ARGV${i}}]==]")
  endforeach()
  string(APPEND _code ")")
  cmake_language(EVAL CODE "${_code}")
  if(ARGV0 STREQUAL "NAME")
    _suite_hermetic_test("${ARGV1}")
  endif()
endfunction()

function(_suite_hermetic_test t)
  string(MAKE_C_IDENTIFIER "${t}" _n)
  set_property(GLOBAL APPEND PROPERTY SUITE_TEST_USERS ${_n})
  set(_u "${CMAKE_BINARY_DIR}/test-users/${_n}")
  set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT
    "HOME=${_u}/home" "XDG_CONFIG_HOME=${_u}/config" "XDG_DATA_HOME=${_u}/data"
    "XDG_CACHE_HOME=${_u}/cache" "XDG_RUNTIME_DIR=${_u}/runtime")
  set_property(TEST ${t} APPEND PROPERTY FIXTURES_REQUIRED suite_test_users)
endfunction()

# Called once at the end of the top-level CMakeLists.txt, when every test
# is known: the fixture that makes the folders.
function(suite_hermetic_tests)
  get_property(_names GLOBAL PROPERTY SUITE_TEST_USERS)
  set(_root "${CMAKE_BINARY_DIR}/test-users")
  # The list of names is long: it goes through a file, not the command line.
  file(WRITE "${CMAKE_BINARY_DIR}/test-users.names" "${_names}")
  _add_test(NAME suite_test_users_made_anew
    COMMAND ${CMAKE_COMMAND} -DROOT=${_root} -DNAMES_FILE=${CMAKE_BINARY_DIR}/test-users.names
            -P ${CMAKE_SOURCE_DIR}/cmake/test-users.cmake)
  set_tests_properties(suite_test_users_made_anew PROPERTIES FIXTURES_SETUP suite_test_users)
endfunction()
