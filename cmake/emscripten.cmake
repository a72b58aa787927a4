# Builds the tool for the web page with Emscripten, whose own platform file
# this includes: Debian's (package emscripten), or that of the SDK that
# $EMSDK names where Debian's is not installed.
set(debian_emscripten_platform /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(EXISTS ${debian_emscripten_platform})
  include(${debian_emscripten_platform})
elseif(DEFINED ENV{EMSDK})
  include($ENV{EMSDK}/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake)
else()
  message(FATAL_ERROR "No Emscripten: install Debian's emscripten package, or set EMSDK to an emsdk folder")
endif()

# Debian's emcc finds its JavaScript modules (acorn for the optimiser) only
# where Debian's node keeps them; another node, such as the one that runs the
# page's tests, needs to be told.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
