# The lint, as tests of the clang preset (ROMSTRETCHER_LINT): clang-tidy and
# cppcheck over the tool's code, clang-format over every C++ file, and
# shellcheck over every shell script. DESIGN.md ("CMake's and dpkg's own
# means") says why these are tests rather than CMake's CXX_CLANG_TIDY.
find_program(CLANG_TIDY NAMES clang-tidy REQUIRED)
find_program(CPPCHECK cppcheck REQUIRED)
# Checks and their exclusions are in .clang-tidy; every finding is an
# error. The files are every one of the tool's that this build compiles.
add_test(NAME clang_tidy_finds_nothing
  COMMAND ${CMAKE_COMMAND} -DCLANG_TIDY=${CLANG_TIDY} -DBUILD_DIR=${PROJECT_BINARY_DIR}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/clang_tidy_build.cmake)
find_program(CLANG_FORMAT NAMES clang-format REQUIRED)
find_program(SHELLCHECK shellcheck REQUIRED)
file(GLOB cxx_files ${PROJECT_SOURCE_DIR}/cli/*.cpp ${PROJECT_SOURCE_DIR}/cli/*.h
  ${PROJECT_SOURCE_DIR}/widen/*.cpp ${PROJECT_SOURCE_DIR}/widen/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/tests/windows/*.cpp ${PROJECT_SOURCE_DIR}/tests/probe/*.cpp
  ${PROJECT_SOURCE_DIR}/bench/programmer-emulator/*.cpp
  ${PROJECT_SOURCE_DIR}/bench/programmer-emulator/*.h)
add_test(NAME cxx_files_match_clang_format
  COMMAND ${CLANG_FORMAT} --dry-run --Werror ${cxx_files})
# Every shell script of the tree, known by its first line, wherever it
# lies outside the build trees and the installed node modules.
file(GLOB top_entries LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/* ${PROJECT_SOURCE_DIR}/.ci)
list(FILTER top_entries EXCLUDE REGEX "/(build[^/]*|\\.git)$")
set(shell_scripts "")
foreach(entry ${top_entries})
  if(IS_DIRECTORY ${entry})
    file(GLOB_RECURSE files ${entry}/*)
    list(FILTER files EXCLUDE REGEX "/node_modules/")
  else()
    set(files ${entry})
  endif()
  foreach(file ${files})
    file(STRINGS ${file} first_line LIMIT_COUNT 1 LIMIT_INPUT 64)
    if(first_line MATCHES "^#!(/bin/|/usr/bin/env )(ba)?sh")
      list(APPEND shell_scripts ${file})
    endif()
  endforeach()
endforeach()
# shellcheck prints its findings in the locale's character set and cannot
# print a path outside ASCII in none. It follows the files that a script
# sources (-x), which a "# shellcheck source=" line names.
add_test(NAME shell_scripts_pass_shellcheck
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${SHELLCHECK} -x ${shell_scripts})
# cppcheck 2.11 and later follow only so many branches unless told to
# follow all, and then say so and fail; earlier ones always follow all.
execute_process(COMMAND ${CPPCHECK} --help OUTPUT_VARIABLE cppcheck_help ERROR_QUIET)
set(cppcheck_every_branch "")
if(cppcheck_help MATCHES "--check-level=")
  set(cppcheck_every_branch --check-level=exhaustive)
endif()
add_test(NAME cppcheck_finds_nothing
  COMMAND ${CPPCHECK} ${cppcheck_every_branch} --enable=warning,style,performance,portability --std=c++17
          --language=c++ --error-exitcode=1 --inline-suppr --quiet
          --suppress=missingIncludeSystem
          -I ${PROJECT_SOURCE_DIR}/widen -I ${PROJECT_SOURCE_DIR}/cli
          ${PROJECT_SOURCE_DIR}/cli ${PROJECT_SOURCE_DIR}/widen)
# No pipeline under pipefail ends in a reader that may exit before its
# writer is done; the second test shows that the check names such a line.
add_test(NAME shell_pipelines_under_pipefail_read_to_the_end
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_pipefail_readers.sh ${shell_scripts})
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/early_reader.sh
  "#!/bin/bash\nset -euo pipefail\napt-cache policy |\n  grep -q 'o=Debian,'\n")
add_test(NAME pipefail_check_names_an_early_reader
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_pipefail_readers.sh ${CMAKE_CURRENT_BINARY_DIR}/early_reader.sh)
set_tests_properties(pipefail_check_names_an_early_reader PROPERTIES
  PASS_REGULAR_EXPRESSION "early_reader.sh:3: a pipeline under pipefail ends in \"grep\"")
