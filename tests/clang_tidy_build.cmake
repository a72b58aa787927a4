# Runs clang-tidy over every C++ file of the tool (cli/ and widen/) that a
# build compiled, as its compile_commands.json lists them, so that a file
# added to the build cannot escape the check.
# usage: cmake -DCLANG_TIDY=PATH -DBUILD_DIR=DIR -DSOURCE_DIR=DIR
#              [-DEXTRA_ARGS=ARG;ARG] -P clang_tidy_build.cmake
file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(files "")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  foreach(folder cli widen)
    string(FIND "${file}" "${SOURCE_DIR}/${folder}/" at)
    if(at EQUAL 0 AND file MATCHES "\\.cpp$")
      list(APPEND files ${file})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES files)
if(NOT files)
  message(FATAL_ERROR "${BUILD_DIR}/compile_commands.json lists no file of cli/ or widen/")
endif()
list(JOIN files " " listed)
message(STATUS "clang-tidy on ${listed}")
execute_process(COMMAND ${CLANG_TIDY} -p ${BUILD_DIR} --quiet ${EXTRA_ARGS} ${files}
  RESULT_VARIABLE result OUTPUT_VARIABLE findings ERROR_VARIABLE errors)
message("${findings}")
# A .clang-tidy that this clang-tidy cannot read is reported on the error
# stream, and the files are then checked with none of its settings, with
# status 0.
string(REGEX MATCH "Error parsing[^\n]*" unread "${errors}")
if(unread)
  message(FATAL_ERROR "clang-tidy could not read its configuration: ${unread}")
endif()
if(NOT result EQUAL 0)
  message("${errors}")
  message(FATAL_ERROR "clang-tidy found something (status ${result})")
endif()
