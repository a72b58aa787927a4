include(ExternalProject)

# Builds the tool once more with a toolchain file of its own, in a build tree
# inside this one, for the tests to run or open what it makes. Arguments
# after the byproduct are more settings for that build (-DNAME=VALUE).
# Under make the inner build joins the outer one's job server, so -j holds
# for both; Ninja hands its -j to nothing it runs, and the inner
# `cmake --build` then takes CMAKE_BUILD_PARALLEL_LEVEL from the
# environment, which is how to limit both (CONTRIBUTING.md, "The inner loop").
# A toolchain file or the platform table, edited, configures the inner
# build afresh, since the flags and link that they give were cached at its
# first configure (CMAKE_CXX_FLAGS_INIT, ROMSTRETCHER_LINK).
function(add_platform_build name toolchain binary_dir byproduct)
  file(GLOB platform_files ${PROJECT_SOURCE_DIR}/cmake/*.cmake)
  list(APPEND platform_files ${PROJECT_SOURCE_DIR}/cmake/platforms.txt)
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${binary_dir}
    CMAKE_ARGS
      --fresh
      -DCMAKE_TOOLCHAIN_FILE=${toolchain}
      -DCMAKE_BUILD_TYPE=Release
      -DROMSTRETCHER_TESTS=OFF
      -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=${CMAKE_COMPILE_WARNING_AS_ERROR}
      ${ARGN}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${byproduct})
  ExternalProject_Add_StepDependencies(${name} configure ${platform_files})
endfunction()
