# Cross-builds for every 32-bit ARM Linux board, the ARMv6 Raspberry Pi 1,
# Zero and Zero W included, with Debian's armel compiler (package
# g++-arm-linux-gnueabi), statically: DESIGN.md ("One 32-bit ARM executable
# for every Raspberry Pi") says why. qemu-user (package qemu-user) runs the
# result here.
set(CMAKE_SYSTEM_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
