# Builds the tool for the web page with Debian's Emscripten (package
# emscripten), whose own platform file this includes.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Debian's emcc finds its JavaScript modules (acorn for the optimiser) only
# where Debian's node keeps them; another node, such as the one that runs the
# page's tests, needs to be told.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
