# Reads cmake/platforms.txt, the one table of the platforms.
include_guard(GLOBAL)

set(ROMSTRETCHER_PLATFORM_TABLE ${CMAKE_CURRENT_LIST_DIR}/platforms.txt)
# What a build read of the table is read anew when the table changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROMSTRETCHER_PLATFORM_TABLE})
set(ROMSTRETCHER_PLATFORM_COLUMNS NAME TRIPLE TOOLCHAIN DEB TARBALL CPUS LAUNCHER LINK COMPILER
  HARDENING ISA SUFFIX)

# Sets PLATFORM_<COLUMN> for each column of the row whose COLUMN is VALUE:
# empty for "-", a list for CPUS. PLATFORM_NAME is empty when no row has it.
# usage: read_platform(COLUMN VALUE)
macro(read_platform column value)
  foreach(platform_column IN LISTS ROMSTRETCHER_PLATFORM_COLUMNS)
    set(PLATFORM_${platform_column} "")
  endforeach()
  list(FIND ROMSTRETCHER_PLATFORM_COLUMNS ${column} platform_index)
  if(platform_index LESS 0)
    message(FATAL_ERROR "${ROMSTRETCHER_PLATFORM_TABLE} has no column ${column}")
  endif()
  file(STRINGS ${ROMSTRETCHER_PLATFORM_TABLE} platform_rows REGEX "^[^#]")
  foreach(platform_row IN LISTS platform_rows)
    string(REGEX REPLACE "[ \t]+" ";" platform_fields "${platform_row}")
    list(GET platform_fields ${platform_index} platform_field)
    if(platform_field STREQUAL "${value}")
      foreach(platform_column IN LISTS ROMSTRETCHER_PLATFORM_COLUMNS)
        list(POP_FRONT platform_fields platform_field)
        if(NOT platform_field STREQUAL "-")
          string(REPLACE "," ";" PLATFORM_${platform_column} "${platform_field}")
        endif()
      endforeach()
      break()
    endif()
  endforeach()
endmacro()

# The names of every platform, in the table's order.
function(list_platforms out)
  file(STRINGS ${ROMSTRETCHER_PLATFORM_TABLE} rows REGEX "^[^#]")
  set(names "")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^[^ \t]+" name "${row}")
    list(APPEND names ${name})
  endforeach()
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
