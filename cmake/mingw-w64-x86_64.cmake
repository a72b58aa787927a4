# Cross-builds the Windows executable with Debian's mingw-w64 compiler
# (package g++-mingw-w64-x86-64-posix). The tool is linked statically, so
# romstretcher.exe needs no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The compiler's prefix, from this file's row of the table of the platforms.
include(${CMAKE_CURRENT_LIST_DIR}/Platforms.cmake)
get_filename_component(toolchain_name ${CMAKE_CURRENT_LIST_FILE} NAME)
read_platform(TOOLCHAIN ${toolchain_name})
if(NOT PLATFORM_NAME)
  message(FATAL_ERROR "cmake/platforms.txt has no row for the toolchain file ${toolchain_name}")
endif()
set(MINGW_TRIPLET ${PLATFORM_TRIPLE})
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets CMake and CTest run the built programs under wine where it is there.
find_program(WINE_LAUNCHER NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(WINE_LAUNCHER)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_LAUNCHER})
endif()
