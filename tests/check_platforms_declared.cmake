# Holds what names the platforms to cmake/platforms.txt, the one table of
# them: each row has every column, with words the readers know, and the
# 32-bit ARM row is tested on the weakest board that README promises; each
# platform but the native one has its configure, build, test and workflow
# preset, its configure preset builds for that platform, README's test
# command runs every workflow preset in the presets' order, .ci/run runs
# exactly README's test command, README's Install names each .deb's
# architecture and each archive's, tests/README.md says what each workflow
# preset does, CONTRIBUTING.md how to build with each toolchain file, and
# RELEASING.md cross-builds each .deb but the native one and boots each
# row that names a qemu-system; every .deb built across says how it boots,
# and a row tested on qemu's "max" processor says why.
# usage: cmake -DSOURCE_DIR=... -P check_platforms_declared.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/Platforms.cmake)

set(problems "")
macro(problem text)
  list(APPEND problems "${text}")
endmacro()

# Every row has a field for each column, and the columns that take words
# take only those that the readers know.
list(LENGTH ROMSTRETCHER_PLATFORM_COLUMNS column_count)
file(STRINGS ${ROMSTRETCHER_PLATFORM_TABLE} rows REGEX "^[^#]")
file(READ ${ROMSTRETCHER_PLATFORM_TABLE} table_text)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
  list(LENGTH fields field_count)
  list(GET fields 0 name)
  if(NOT field_count EQUAL column_count)
    problem("the row ${name} has ${field_count} fields, not one for each of the ${column_count} columns (${ROMSTRETCHER_PLATFORM_COLUMNS}): \"-\" is none")
    continue()
  endif()
  read_platform(NAME ${name})
  if(PLATFORM_LINK AND NOT PLATFORM_LINK MATCHES "^(static-pie|static|dynamic)$")
    problem("the row ${name} links \"${PLATFORM_LINK}\": static-pie, static, dynamic or -")
  endif()
  foreach(word IN LISTS PLATFORM_HARDENING)
    if(NOT word MATCHES "^(stack-clash|cet)$")
      problem("the row ${name} has the hardening \"${word}\": stack-clash and cet, with a comma, or -")
    endif()
  endforeach()
  # Debian's native build of every .deb built across runs, before a
  # release, on the architecture's own kernel under qemu-system: the row
  # says how to boot it.
  if(PLATFORM_DEB AND PLATFORM_LAUNCHER MATCHES "^qemu-")
    foreach(boot_column IN ITEMS SYSTEM MACHINE MEMORY KERNEL CONSOLE)
      if(NOT PLATFORM_${boot_column})
        string(TOLOWER ${boot_column} boot_name)
        problem("package/native-under-qemu cannot boot the row ${name}: it has no ${boot_name} (the system, machine, memory, kernel and console columns say how qemu-system boots its Linux)")
      endif()
    endforeach()
  endif()
  # qemu's "max" in place of the weakest board's processor, where qemu-user
  # models none that old, only with the reason written above the table.
  if("max" IN_LIST PLATFORM_CPUS AND NOT table_text MATCHES "\n# cpus of ${name}: [^\n]")
    problem("the row ${name} tests on qemu's \"max\" processor and says not why: add a line \"# cpus of ${name}: ...\" above the table, with the board it stands for")
  endif()
  # README promises the 32-bit ARM executable to every Raspberry Pi, the
  # ARMv6 Pi 1 and Zero included: its tests run on their ARM1176 first.
  if(PLATFORM_ISA STREQUAL "v6KZ")
    list(GET PLATFORM_CPUS 0 weakest)
    if(NOT weakest STREQUAL "arm1176")
      problem("the row ${name} ships ARM code for v6KZ, the Raspberry Pi 1's and Zero's, and tests it first on \"${weakest}\", not on their arm1176")
    endif()
  endif()
endforeach()

file(READ ${SOURCE_DIR}/CMakePresets.json presets)

# The names of the presets of one kind: configurePresets, buildPresets...
function(preset_names kind out)
  string(JSON count LENGTH "${presets}" ${kind})
  set(names "")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${presets}" ${kind} ${index} name)
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# What a configure preset sets a cache variable to, through what it
# inherits; empty where nothing sets it.
function(preset_setting preset variable out)
  string(JSON count LENGTH "${presets}" configurePresets)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${index} name)
    if(NOT name STREQUAL preset)
      continue()
    endif()
    string(JSON value ERROR_VARIABLE missing GET "${presets}" configurePresets ${index} cacheVariables ${variable})
    if(NOT missing)
      set(${out} "${value}" PARENT_SCOPE)
      return()
    endif()
    string(JSON parent ERROR_VARIABLE orphan GET "${presets}" configurePresets ${index} inherits)
    if(NOT orphan)
      preset_setting(${parent} ${variable} value)
      set(${out} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

foreach(kind configurePresets buildPresets testPresets workflowPresets)
  preset_names(${kind} ${kind})
endforeach()
list_platforms(platforms)
foreach(platform IN LISTS platforms)
  read_platform(NAME ${platform})
  if(NOT PLATFORM_TOOLCHAIN)
    continue()
  endif()
  foreach(kind configurePresets buildPresets testPresets workflowPresets)
    if(NOT platform IN_LIST ${kind})
      problem("the platform ${platform} has no preset in ${kind}")
    endif()
  endforeach()
  preset_setting(${platform} ROMSTRETCHER_CROSS cross)
  if(NOT cross STREQUAL platform)
    problem("the configure preset ${platform} builds for \"${cross}\", not for ${platform}")
  endif()
endforeach()
foreach(preset IN LISTS configurePresets)
  preset_setting(${preset} ROMSTRETCHER_CROSS cross)
  if(cross AND NOT cross IN_LIST platforms)
    problem("the configure preset ${preset} builds for ${cross}, which cmake/platforms.txt has no row for")
  endif()
endforeach()

# README's test command: the second fenced block under "## Quick start".
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCH "\n## Quick start\n(.*)" quick_start "${readme}")
string(REGEX MATCHALL "```sh\n[^`]*```" blocks "${CMAKE_MATCH_1}")
list(LENGTH blocks block_count)
if(block_count LESS 2)
  problem("README's Quick start has no second command")
else()
  list(GET blocks 1 test_block)
  string(REGEX REPLACE "^```sh\n(.*)\n```$" "\\1" test_command "${test_block}")
  set(wanted "bash scripts/install-packages test")
  foreach(preset IN LISTS workflowPresets)
    string(APPEND wanted " && cmake --workflow --preset ${preset}")
  endforeach()
  if(NOT test_command STREQUAL wanted)
    problem("README's test command is\n    ${test_command}\n  and every workflow preset in order is\n    ${wanted}")
  endif()
  file(STRINGS ${SOURCE_DIR}/.ci/run ci_lines)
  list(GET ci_lines -1 ci_command)
  if(NOT ci_command STREQUAL test_command)
    problem(".ci/run runs\n    ${ci_command}\n  not README's test command")
  endif()
endif()

# What README's Install offers: before "### Any other Linux", a package for
# each architecture of a .deb, and under it an archive for each processor
# of an archive, each named in backticks.
string(REGEX MATCH "\n## Install\n(.*)\n### Any other Linux\n(.*)" install "${readme}")
set(install_packages "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n##.*" "" install_archives "${CMAKE_MATCH_2}")
foreach(platform IN LISTS platforms)
  read_platform(NAME ${platform})
  if(PLATFORM_DEB AND NOT install_packages MATCHES "`${PLATFORM_DEB}`")
    problem("README's Install does not name the .deb of ${platform}: add `${PLATFORM_DEB}` to its list of Debian packages")
  endif()
  if(PLATFORM_ARCHIVE AND NOT install_archives MATCHES "`${PLATFORM_ARCHIVE}`")
    problem("README's \"Any other Linux\" does not name the archive of ${platform}: add `${PLATFORM_ARCHIVE}` to its list of archives")
  endif()
endforeach()

# What tests/README.md's "The presets" says each workflow preset does.
file(READ ${SOURCE_DIR}/tests/README.md tests_readme)
string(REGEX MATCH "\n## The presets\n(.*)" tests_section "${tests_readme}")
string(REGEX REPLACE "\n## .*" "" tests_section "${CMAKE_MATCH_1}")
foreach(preset IN LISTS workflowPresets)
  if(NOT tests_section MATCHES "\n- [^\n]*`${preset}`")
    problem("tests/README.md's \"The presets\" does not say what the preset ${preset} does: add a line \"- `${preset}`: ...\" to its list")
  endif()
endforeach()
file(READ ${SOURCE_DIR}/CONTRIBUTING.md contributing)

# CONTRIBUTING.md's "Building from source" for each toolchain file, and
# RELEASING.md's dpkg-buildpackage line for each .deb that is built across.
file(READ ${SOURCE_DIR}/RELEASING.md releasing)
foreach(platform IN LISTS platforms)
  read_platform(NAME ${platform})
  if(PLATFORM_TOOLCHAIN AND NOT contributing MATCHES "cmake/${PLATFORM_TOOLCHAIN}")
    problem("CONTRIBUTING.md does not say how to build ${platform}: name cmake/${PLATFORM_TOOLCHAIN} in a command of its own")
  endif()
  if(PLATFORM_DEB AND PLATFORM_TOOLCHAIN AND NOT releasing MATCHES "dpkg-buildpackage [^\n]*-a ${PLATFORM_DEB} ")
    problem("RELEASING.md's \"The Debian packages\" has no line for ${platform}: add `dpkg-buildpackage -us -uc -b -a ${PLATFORM_DEB} -Pcross,nocheck`")
  endif()
  if(PLATFORM_SYSTEM AND NOT releasing MATCHES "`package/native-under-qemu ${PLATFORM_DEB}`")
    problem("RELEASING.md's step of Debian's native builds does not run ${platform}'s: add `package/native-under-qemu ${PLATFORM_DEB}`")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "the platforms are declared in more than one place, and they disagree:\n  ${text}")
endif()
message(STATUS "every platform has its row, its presets and its release files in README, and README's test command and .ci/run run them all")
