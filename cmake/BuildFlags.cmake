# Linked into every target, so that the tool, its library and the tests are
# all held to the same warnings and all run under the same sanitizers.
# Warnings are errors where the caller sets CMake's own
# CMAKE_COMPILE_WARNING_AS_ERROR, as the presets and the package build do.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wold-style-cast -Wformat=2 -Wimplicit-fallthrough -Wnon-virtual-dtor
  -Wcast-align -Wdouble-promotion -Wundef)

add_library(project_sanitizers INTERFACE)
if(ROMSTRETCHER_SANITIZE)
  target_compile_options(project_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# The tool's own code throws nothing and catches nothing: every failure is
# reported where it is found and ends the process. Built without exception
# tables it references nothing of the C++ runtime library, so the executable
# needs only the C library at run time and starts as fast as a C program.
add_library(no_cxx_runtime INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(no_cxx_runtime INTERFACE -fno-exceptions -fno-rtti)
endif()

# Hardening as Debian gives its packages (dpkg-buildflags, hardening=+all),
# for everything built here, so that the libraries linked into the tool are
# position-independent too. The position-independent link itself is chosen
# with ROMSTRETCHER_LINK. _FORTIFY_SOURCE works only when optimising, and
# the sanitizers replace the checked functions it calls, so sanitized and
# Debug builds go without it.
# Each target gets only what it can take. WebAssembly keeps its return
# addresses on a stack that no code can address, so an overrun array cannot
# redirect a return; Emscripten's C library has neither the stack
# protector's guard (code with a stack array would not link) nor checked
# functions for _FORTIFY_SOURCE, and there are no stack pages to probe and
# no ELF to link: the Emscripten build goes without all of them.
add_library(project_hardening INTERFACE)
if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(project_hardening INTERFACE -fPIE)
  if(NOT EMSCRIPTEN)
    target_compile_options(project_hardening INTERFACE -fstack-protector-strong
      $<$<AND:$<NOT:$<BOOL:${ROMSTRETCHER_SANITIZE}>>,$<NOT:$<CONFIG:Debug>>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>
      -fstack-clash-protection)
    # ELF linkers take these; Apple's takes no -z option at all, so each is
    # added only where the linker accepts it.
    include(CheckLinkerFlag)
    foreach(keyword relro now noexecstack)
      check_linker_flag(CXX LINKER:-z,${keyword} ROMSTRETCHER_LINKER_TAKES_Z_${keyword})
      if(ROMSTRETCHER_LINKER_TAKES_Z_${keyword})
        target_link_options(project_hardening INTERFACE LINKER:-z,${keyword})
      endif()
    endforeach()
  endif()
  # CET is x86's alone: every other target's compiler refuses the option.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fcf-protection ROMSTRETCHER_COMPILER_TAKES_CF_PROTECTION)
  if(ROMSTRETCHER_COMPILER_TAKES_CF_PROTECTION)
    target_compile_options(project_hardening INTERFACE -fcf-protection)
  endif()
endif()

# A 32-bit C library opens files of 2 GiB or more, a longer dump among them,
# only with 64-bit file offsets; 64-bit ones have nothing else. The code that
# opens files checks that this took effect.
add_library(project_large_files INTERFACE)
if(NOT WIN32)
  target_compile_definitions(project_large_files INTERFACE _FILE_OFFSET_BITS=64)
endif()

# Nothing of where the tree was built ends up in what is built from it.
add_library(project_reproducible INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(project_reproducible INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

add_library(project_flags INTERFACE)
target_link_libraries(project_flags INTERFACE
  project_warnings project_sanitizers project_hardening project_large_files
  project_reproducible)
