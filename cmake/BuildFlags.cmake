# Linked into every target, so that the tool, its library and the tests are
# all held to the same warnings and all run under the same sanitizers.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wold-style-cast -Wformat=2 -Wimplicit-fallthrough -Wnon-virtual-dtor
  -Wcast-align -Wdouble-promotion -Wundef
  $<$<BOOL:${ROMSTRETCHER_WERROR}>:-Werror>)

add_library(project_sanitizers INTERFACE)
if(ROMSTRETCHER_SANITIZE)
  target_compile_options(project_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

add_library(project_flags INTERFACE)
target_link_libraries(project_flags INTERFACE project_warnings project_sanitizers)

# The tool's own code throws nothing and catches nothing: every failure is
# reported where it is found and ends the process. Built without exception
# tables it references nothing of the C++ runtime library, so the executable
# needs only the C library at run time and starts as fast as a C program.
add_library(no_cxx_runtime INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(no_cxx_runtime INTERFACE -fno-exceptions -fno-rtti)
endif()
