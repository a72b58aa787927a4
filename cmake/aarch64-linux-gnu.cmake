# Cross-builds for 64-bit ARM Linux (64-bit Raspberry Pi OS and other arm64
# boards) with Debian's compiler (package g++-aarch64-linux-gnu); qemu-user
# (package qemu-user) runs the result here.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CROSS_TRIPLET aarch64-linux-gnu)
set(QEMU_USER qemu-aarch64)
# The processor that qemu-user runs the tests on: the oldest 64-bit
# Raspberry Pi's (Pi 3 and Zero 2 W), without the later extensions that
# qemu's default processor has.
set(QEMU_CPUS cortex-a53)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
