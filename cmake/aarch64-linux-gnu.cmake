# Cross-builds for 64-bit ARM Linux (64-bit Raspberry Pi OS and other arm64
# boards) with Debian's compiler (package g++-aarch64-linux-gnu); qemu-user
# (package qemu-user) runs the result here.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
