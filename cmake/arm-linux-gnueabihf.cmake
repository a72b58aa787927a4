# Cross-builds for 32-bit ARM Linux with hardware floating point (32-bit
# Raspberry Pi OS and other armhf boards) with Debian's compiler (package
# g++-arm-linux-gnueabihf); qemu-user (package qemu-user) runs the result here.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_TRIPLET arm-linux-gnueabihf)
set(QEMU_USER qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
