# Shared by the toolchain files for Debian's Linux cross compilers. The file
# that includes this sets CMAKE_SYSTEM_PROCESSOR; its row of
# cmake/platforms.txt gives the rest: the compiler's prefix (and the folder
# of the target's libraries under /usr), the qemu-user program that runs the
# target's executables here, if any, the processors the tests run them on,
# and how the executable is linked unless ROMSTRETCHER_LINK says.
get_filename_component(toolchain_name ${CMAKE_PARENT_LIST_FILE} NAME)
include(${CMAKE_CURRENT_LIST_DIR}/Platforms.cmake)
read_platform(TOOLCHAIN ${toolchain_name})
if(NOT PLATFORM_NAME)
  message(FATAL_ERROR "cmake/platforms.txt has no row for the toolchain file ${toolchain_name}")
endif()
set(CROSS_TRIPLET ${PLATFORM_TRIPLE})
set(QEMU_USER ${PLATFORM_LAUNCHER})
set(QEMU_CPUS ${PLATFORM_CPUS})
if(PLATFORM_LINK)
  set(ROMSTRETCHER_DEFAULT_LINK ${PLATFORM_LINK})
endif()

set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Lets CMake and CTest run the built programs under qemu-user where it is
# there; -L points it at the target's dynamic loader and libraries, which a
# static build does not need and a dynamic one does.
if(QEMU_USER)
  find_program(${QEMU_USER}_LAUNCHER NAMES ${QEMU_USER} NO_CMAKE_FIND_ROOT_PATH)
  if(${QEMU_USER}_LAUNCHER)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${${QEMU_USER}_LAUNCHER} -L /usr/${CROSS_TRIPLET})
  endif()
endif()
