# Compile settings every target of the game shares: warnings as errors, optional sanitizers, and
# the few facts the code needs about where it was built and what version it is.
add_library(tovenyx_options INTERFACE)
target_compile_options(tovenyx_options INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(tovenyx_options INTERFACE
    TOVENYX_VERSION="${PROJECT_VERSION}"
    TOVENYX_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    TOVENYX_INSTALL_DATA_DIR="${CMAKE_INSTALL_DATADIR}/tovenyx/data")

if(TOVENYX_SANITIZE)
    target_compile_options(tovenyx_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(tovenyx_options INTERFACE -fsanitize=address,undefined)
endif()

if(TOVENYX_FUZZ)
    target_compile_options(tovenyx_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Debug builds run the test suite under the sanitizers; a little optimisation keeps the match
# simulations in the tests quick without hiding anything from the sanitizers.
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g" CACHE STRING "" FORCE)

# Registers a GoogleTest executable with ctest. Tests run from the build tree, so data comes
# from the source tree.
function(tovenyx_add_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock tovenyx_options)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# GCC 12 at -O3 reports impossible overlapping copies inside std::string concatenation
# ("text" + std::to_string(n)), a known false positive of that compiler; the warning is not
# reliable there, so it stays off for that compiler only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tovenyx_options INTERFACE -Wno-restrict)
endif()
