# Cross-builds for every 32-bit ARM Linux board, the ARMv6 Raspberry Pi 1,
# Zero and Zero W included, with Debian's armel compiler (package
# g++-arm-linux-gnueabi), whose code and C library need no more than
# ARMv5TE. Debian's armhf compiler and C library need ARMv7 with Thumb-2,
# which those boards lack, although Raspberry Pi OS calls every board armhf.
# The executable is linked statically, so that it carries this C library and
# not the system's: armel's has no static-pie start files, so it is loaded
# at a fixed address. qemu-user (package qemu-user) runs the result here.
set(CMAKE_SYSTEM_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
