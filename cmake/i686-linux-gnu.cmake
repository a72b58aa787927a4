# Cross-builds for 32-bit x86 Linux with Debian's compiler (package
# g++-i686-linux-gnu). An x86-64 kernel runs the result natively, with real
# 32-bit system calls, so it needs no launcher.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
