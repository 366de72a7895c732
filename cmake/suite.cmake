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
    suite_whole_shuffled_run(${target}_tests)
  endif()
endfunction()

# suite_whole_shuffled_run(<test program> [ENVIRONMENT <var=value>...] [LABELS <label>...]
#                          [SEED <n>])
#
# CTest runs every test of a test program in a process of its own; this
# adds one run of the whole program in one process, in an order of its own
# each time, so that a test that leans on what an earlier one left, or
# leaves something behind for a later one, fails. The seed of the order is
# printed first and, when the run fails, once more as its last line
# (testsupport/main.cpp), so that the failing order can be run again with
# --gtest_shuffle --gtest_random_seed=<seed>.
# SEED holds the order to one that is known to pass, for a program whose
# tests still lean on each other in some orders: those orders are found
# with --gtest_random_seed and mended, then the SEED goes.
function(suite_whole_shuffled_run program)
  cmake_parse_arguments(ARG "" "SEED" "ENVIRONMENT;LABELS" ${ARGN})
  set(order --gtest_shuffle)
  if(ARG_SEED)
    list(APPEND order --gtest_random_seed=${ARG_SEED})
  endif()
  add_test(NAME ${program}_whole_shuffled
    COMMAND ${program} ${order}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_ENVIRONMENT)
    set_property(TEST ${program}_whole_shuffled APPEND PROPERTY ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
  if(ARG_LABELS)
    set_property(TEST ${program}_whole_shuffled APPEND PROPERTY LABELS ${ARG_LABELS})
  endif()
endfunction()

# suite_version_block(<target> FILEVERSION <a.b.c.d> [PRODUCTVERSION <a.b.c.d>]
#                     [COMMENTS <text>] [COMPANY <text>] [DESCRIPTION <text>]
#                     [PRODUCTNAME <text>] [COPYRIGHT <text>] [LANGUAGE <8 hex digits>])
#
# Gives an executable its version block (platform/version.h): a generated
# source with the marked byte block, which platform/ reads back from the
# executable file, running or not. Every executable of the suite carries
# one; the launcher reads the accepted project versions from COMMENTS
# ("FV=V1.0-V1.1").
function(_suite_version_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(suite_version_block target)
  cmake_parse_arguments(PARSE_ARGV 1 V ""
    "FILEVERSION;PRODUCTVERSION;COMMENTS;COMPANY;DESCRIPTION;PRODUCTNAME;COPYRIGHT;LANGUAGE" "")
  if(V_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_version_block(${target}): unknown arguments ${V_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT DEFINED V_PRODUCTVERSION)
    set(V_PRODUCTVERSION "${V_FILEVERSION}")
  endif()
  foreach(which FILEVERSION PRODUCTVERSION)
    if(NOT "${V_${which}}" MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
      message(FATAL_ERROR "suite_version_block(${target}): ${which} must be four numbers a.b.c.d, not \"${V_${which}}\"")
    endif()
    foreach(i 1 2 3 4)
      if(CMAKE_MATCH_${i} GREATER 65535)
        message(FATAL_ERROR "suite_version_block(${target}): ${which} part ${CMAKE_MATCH_${i}} exceeds 65535")
      endif()
    endforeach()
  endforeach()
  if(NOT DEFINED V_LANGUAGE)
    set(V_LANGUAGE "040704B0")
  endif()
  if(NOT V_LANGUAGE MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "suite_version_block(${target}): LANGUAGE must be 8 hex digits")
  endif()
  string(LENGTH "${V_LANGUAGE}" _len)
  if(NOT _len EQUAL 8)
    message(FATAL_ERROR "suite_version_block(${target}): LANGUAGE must be 8 hex digits")
  endif()

  # Every piece is a literal of its own, so that an escape never runs into
  # the next text; "\0" ends each entry, one more ends the block.
  set(_body "    \"\\177\" \"APPVERSIONBLOCK\" \"\\001\"\n")
  string(APPEND _body "    \"Translation=${V_LANGUAGE}\" \"\\0\"\n")
  set(_names CompanyName FileDescription FileVersion InternalName LegalCopyright OriginalFilename ProductName ProductVersion Comments)
  set(_keys COMPANY DESCRIPTION FILEVERSION INTERNAL COPYRIGHT ORIGINAL PRODUCTNAME PRODUCTVERSION COMMENTS)
  set(V_INTERNAL "${target}")
  set(V_ORIGINAL "${target}")
  foreach(i RANGE 8)
    list(GET _names ${i} _name)
    list(GET _keys ${i} _key)
    if(DEFINED V_${_key} AND NOT "${V_${_key}}" STREQUAL "")
      _suite_version_literal(_value "${V_${_key}}")
      string(APPEND _body "    \"${_name}=\" \"${_value}\" \"\\0\"\n")
    endif()
  endforeach()

  set(_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp")
  file(CONFIGURE OUTPUT "${_file}" CONTENT
"// Generated by suite_version_block() for ${target}; do not edit.
// platform/version.h reads this block back from the executable file
// (from its section .appversion, else by a scan of the whole file).
extern \"C\" {
extern const char app_version_block[];
__attribute__((used, section(\".appversion\"))) const char app_version_block[] =
@_body@    \"\\0\";
}
" @ONLY)
  target_sources(${target} PRIVATE "${_file}")
endfunction()

# suite_module(<target> NAME <name> SOURCES <files>... [DEPS <libs>...] [HIDDEN])
#
# A module opened on demand (platform/module.h): the shared object
# libvtm_<name>.so beside the executables. It links only the libraries it
# stands on (DEPS); what it uses of the platform it finds in the program
# that opens it, which carries the whole platform library and exports its
# symbols (platform/CMakeLists.txt). HIDDEN keeps every symbol but the
# entry inside the module. Every program that links platform gets the
# modules built with it.
set(SUITE_MODULE_DIR ${CMAKE_BINARY_DIR}/bin)
function(suite_module target)
  cmake_parse_arguments(ARG "HIDDEN" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:platform,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME vtm_${ARG_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${SUITE_MODULE_DIR})
  if(ARG_HIDDEN)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  add_dependencies(platform ${target})
endfunction()

# suite_automation_test(<program> <tests target> <source> [WINDOW_INPUT]
#                       [DEFINITIONS <definitions>...])
#
# The program as an automation server: a client test program on a private
# session bus of its own (platform/automation/session), which starts the
# program through its registered service file. WINDOW_INPUT lets the
# client click the program's windows as a person would.
function(suite_automation_test program target source)
  cmake_parse_arguments(ARG "WINDOW_INPUT" "" "DEFINITIONS" ${ARGN})
  find_package(sdbus-c++ REQUIRED)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE platform SDBusCpp::sdbus-c++ GTest::gtest_main)
  if(ARG_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${target} ${program} suite_data)
  set(_env "")
  if(ARG_WINDOW_INPUT)
    set(_env env VTM_AUTOMATION_WINDOW_INPUT=1)
  endif()
  add_test(NAME ${program}_automation_over_the_session_bus
    COMMAND ${_env} ${CMAKE_SOURCE_DIR}/platform/automation/session $<TARGET_FILE:${program}> -- $<TARGET_FILE:${target}>)
endfunction()
