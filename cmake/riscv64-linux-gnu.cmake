# Cross-builds for 64-bit RISC-V Linux (Debian's riscv64 boards, such as the
# VisionFive 2 and the other RV64GC ones) with Debian's compiler (package
# g++-riscv64-linux-gnu); qemu-user (package qemu-user) runs the result here.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
