# Reads cmake/platforms.txt, the one table of the platforms, through its one
# reader, scripts/platform-rows, which knows the columns by the names of the
# table's head.
include_guard(GLOBAL)

set(ROMSTRETCHER_PLATFORM_TABLE ${CMAKE_CURRENT_LIST_DIR}/platforms.txt)
set(ROMSTRETCHER_PLATFORM_READER ${CMAKE_CURRENT_LIST_DIR}/../scripts/platform-rows)
# What a build read of the table is read anew when the table changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROMSTRETCHER_PLATFORM_TABLE})

# The reader's output as a list of lines, each a row's fields separated by
# spaces; a failure of the reader stops the configuration with its words.
# usage: platform_reader(OUT ARGUMENT...)
function(platform_reader out)
  execute_process(COMMAND sh ${ROMSTRETCHER_PLATFORM_READER} ${ARGN}
    OUTPUT_VARIABLE lines ERROR_VARIABLE problem RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/platform-rows ${ARGN}: ${problem}")
  endif()
  string(REPLACE "\n" ";" lines "${lines}")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

# The columns, in capitals, in the table's order.
platform_reader(platform_head --columns)
string(TOUPPER "${platform_head}" platform_head)
string(REPLACE " " ";" ROMSTRETCHER_PLATFORM_COLUMNS "${platform_head}")

# Sets PLATFORM_<COLUMN> for each column of the row whose COLUMN is VALUE:
# empty for "-", a list for CPUS. PLATFORM_NAME is empty when no row has it.
# usage: read_platform(COLUMN VALUE)
macro(read_platform column value)
  foreach(platform_column IN LISTS ROMSTRETCHER_PLATFORM_COLUMNS)
    set(PLATFORM_${platform_column} "")
  endforeach()
  string(TOLOWER "${column}" platform_where)
  platform_reader(platform_rows --where "${platform_where}=${value}")
  if(platform_rows)
    list(GET platform_rows 0 platform_row)
    string(REGEX REPLACE "[ \t]+" ";" platform_fields "${platform_row}")
    foreach(platform_column IN LISTS ROMSTRETCHER_PLATFORM_COLUMNS)
      list(POP_FRONT platform_fields platform_field)
      if(NOT platform_field STREQUAL "-")
        string(REPLACE "," ";" PLATFORM_${platform_column} "${platform_field}")
      endif()
    endforeach()
  endif()
endmacro()

# The names of every platform, in the table's order.
function(list_platforms out)
  platform_reader(names name)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# Reads, as read_platform does, the row of the platform that COMPILER
# builds for: the row of its target triple (as -dumpmachine prints it, less
# a vendor such as clang's "pc"), else the first of its processor, so that a
# native armhf build (arm-linux-gnueabihf) reads the armhf row.
# PLATFORM_NAME is empty when no row has that processor.
# usage: read_platform_of_compiler(COMPILER)
macro(read_platform_of_compiler compiler)
  execute_process(COMMAND ${compiler} -dumpmachine
    OUTPUT_VARIABLE platform_machine OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^([^-]+)-(pc|unknown)-" "\\1-" platform_machine "${platform_machine}")
  read_platform(TRIPLE "${platform_machine}")
  if(NOT PLATFORM_NAME)
    string(REGEX MATCH "^[^-]+" platform_processor "${platform_machine}")
    file(STRINGS ${ROMSTRETCHER_PLATFORM_TABLE} platform_rows REGEX "^[^#]")
    foreach(platform_row IN LISTS platform_rows)
      string(REGEX MATCH "^[^ \t]+[ \t]+([^- \t]+)" platform_match "${platform_row}")
      if(CMAKE_MATCH_1 STREQUAL platform_processor)
        string(REGEX MATCH "^[^ \t]+" platform_match "${platform_row}")
        read_platform(NAME ${platform_match})
        break()
      endif()
    endforeach()
  endif()
endmacro()
