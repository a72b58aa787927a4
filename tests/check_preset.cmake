# Holds a preset to what its display name promises, from the build tree it
# made: build type, compiler, warnings as errors, sanitizers, lint, and the
# tests that it must register. A preset changed so that it no longer keeps a
# promise fails here rather than passing with less tested.
# usage: cmake -DPRESET=NAME -DBINARY_DIR=DIR -DCTEST=CTEST -DBUILD_TYPE=TYPE
#          -DCOMPILER_ID=ID -DCROSS=PLATFORM -DTOOL=EXECUTABLE -P check_preset.cmake
set(failures 0)
function(expect what found wanted)
  if("${found}" STREQUAL "${wanted}")
    message(STATUS "ok: ${what} is ${wanted}")
  else()
    message(STATUS "BROKEN: ${what} is \"${found}\", not \"${wanted}\"")
    math(EXPR counted "${failures} + 1")
    set(failures ${counted} PARENT_SCOPE)
  endif()
endfunction()

# What the preset promises: its build type, compiler and cross platform, and
# the names (regular expressions) of tests that it must register.
set(release_type Release)
set(native_tests "^Cases/Run\\." "^FlashProgrammer\\." "^executable_is_hardened$"
  "^compiler_hardening_reaches_the_code$" "^SystemCalls\\." "^manual_page_has_no_groff_warnings$"
  "^manual_rows_are_what_the_tool_does$")
set(cross_tests "^([a-z0-9-]+:)?Cases/Run\\." "^([a-z0-9-]+:)?FlashProgrammer\\."
  "^executable_is_hardened$")
set(release_tests ${native_tests})
set(sanitize_type Debug)
# The sanitizers' runtime makes system calls of its own: no count there.
set(sanitize_tests ${native_tests})
list(REMOVE_ITEM sanitize_tests "^SystemCalls\\.")
set(clang_type RelWithDebInfo)
set(clang_compiler Clang)
set(clang_tests ${native_tests} "^clang_tidy_finds_nothing$" "^cppcheck_finds_nothing$"
  "^cxx_files_match_clang_format$" "^shell_scripts_pass_shellcheck$")
# Each platform of the table with a toolchain file has its preset; the
# probe is compiled for every one that ships a Linux executable.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Platforms.cmake)
list_platforms(platforms)
foreach(platform IN LISTS platforms)
  read_platform(NAME ${platform})
  if(NOT PLATFORM_TOOLCHAIN)
    continue()
  endif()
  set(${platform}_type Release)
  set(${platform}_cross ${platform})
  set(${platform}_tests ${cross_tests})
  if(PLATFORM_DEB OR PLATFORM_ARCHIVE)
    list(APPEND ${platform}_tests "^compiler_hardening_reaches_the_code$")
  endif()
endforeach()
list(APPEND windows_tests "^Endings/OwnWindow\\." "^Launchers/StartedWithoutAWindow\\."
  "^windows_unit_tests$" "^resources_read_as_windows_reads_them$")
set(web_type Release)
set(web_tests "^web_page_in_chromium$" "^web_page_in_firefox$" "^web_page_in_webkit$"
  "^web_page_languages_in_chromium$" "^web_page_languages_in_firefox$" "^web_page_languages_in_webkit$"
  "^web_page_languages_have_every_text$")
set(package_type Release)
set(package_tests "^release_files_build_check_and_reproduce$")

if(NOT DEFINED ${PRESET}_type)
  message(FATAL_ERROR "check_preset.cmake knows no promise of the preset ${PRESET}: add its row")
endif()
expect("the build type" "${BUILD_TYPE}" "${${PRESET}_type}")
if(DEFINED ${PRESET}_compiler)
  expect("the compiler" "${COMPILER_ID}" "${${PRESET}_compiler}")
endif()
expect("the cross platform" "${CROSS}" "${${PRESET}_cross}")

# Warnings are errors in whatever compiles the tool: this tree, or the
# cross build inside it.
set(tool_tree ${BINARY_DIR})
if(CROSS)
  set(tool_tree ${BINARY_DIR}/${CROSS})
endif()
# UTF-8, since the compile lines hold the tree's path, which may have
# letters outside ASCII, and -Werror comes after it.
file(STRINGS ${tool_tree}/build.ninja werror_lines ENCODING UTF-8 REGEX "FLAGS = .*-Werror")
list(LENGTH werror_lines werror_count)
if(werror_count GREATER 0)
  expect("-Werror in the compile lines of ${tool_tree}" yes yes)
else()
  expect("-Werror in the compile lines of ${tool_tree}" no yes)
endif()

if(PRESET STREQUAL "sanitize")
  file(STRINGS ${TOOL} asan REGEX "__asan_init" LIMIT_COUNT 1)
  file(STRINGS ${TOOL} ubsan REGEX "__ubsan_handle_" LIMIT_COUNT 1)
  expect("AddressSanitizer's runtime in ${TOOL}" "${asan}" "__asan_init")
  if(ubsan)
    set(ubsan yes)
  endif()
  expect("UndefinedBehaviorSanitizer's handlers in ${TOOL}" "${ubsan}" yes)
  # A fault found ends the run where it happens, rather than being reported
  # while the run goes on, and leaks are looked for: what a run under the
  # sanitizers promises.
  file(STRINGS ${tool_tree}/build.ninja recover_lines REGEX "FLAGS = .*-fno-sanitize-recover=all")
  set(stops no)
  if(recover_lines)
    set(stops yes)
  endif()
  expect("-fno-sanitize-recover=all in the compile lines of ${tool_tree}" ${stops} yes)
  set(leaks yes)
  if("$ENV{ASAN_OPTIONS}" MATCHES "detect_leaks=0")
    set(leaks no)
  endif()
  expect("LeakSanitizer on in the tests' ASAN_OPTIONS (\"$ENV{ASAN_OPTIONS}\")" ${leaks} yes)
endif()

# ctest -N writes Testing/Temporary/LastTest.log of the tree that it lists,
# which is the log of the very run that this check is part of: it lists a
# copy of the tree's test files instead, which name everything else by its
# full path.
string(RANDOM LENGTH 12 scratch_name)
set(scratch ${BINARY_DIR}/Testing/preset-check-${scratch_name})
# The folders that the test files name with subdirs(), from the top down.
set(folders .)
while(folders)
  list(POP_FRONT folders folder)
  if(NOT EXISTS ${BINARY_DIR}/${folder}/CTestTestfile.cmake)
    continue()
  endif()
  file(COPY ${BINARY_DIR}/${folder}/CTestTestfile.cmake DESTINATION ${scratch}/${folder})
  file(STRINGS ${BINARY_DIR}/${folder}/CTestTestfile.cmake named REGEX "^subdirs\\(")
  foreach(line IN LISTS named)
    string(REGEX REPLACE "^subdirs\\(\"?([^\")]*)\"?\\).*" "\\1" subfolder "${line}")
    list(APPEND folders ${folder}/${subfolder})
  endforeach()
endwhile()
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${scratch}
  OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
file(REMOVE_RECURSE ${scratch})
expect("ctest -N's status" "${listed}" 0)
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" entries "${listing}")
list(TRANSFORM entries REPLACE "Test +#[0-9]+: " "")
foreach(wanted IN LISTS ${PRESET}_tests)
  set(found no)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "${wanted}")
      set(found yes)
      break()
    endif()
  endforeach()
  expect("a registered test named ${wanted}" ${found} yes)
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} promise(s) of the preset ${PRESET} not kept")
endif()
