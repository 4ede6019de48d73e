# Two checked builds beside the normal one, each in a build folder of its own:
# - LUMORA_SANITIZE (build-asan/, `tools/test.sh --sanitize`): the whole project with AddressSanitizer and
#   UndefinedBehaviorSanitizer, for the whole test suite;
# - LUMORA_FUZZ (build-fuzz/, `tools/fuzz.sh`): clang with the same sanitizers and libFuzzer's coverage,
#   for the fuzz targets of tests/fuzz/.
option(LUMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(LUMORA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(LUMORA_SANITIZE OR LUMORA_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()

if(LUMORA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The sanitizers' instrumentation makes g++ guess at uninitialised values it cannot follow (Qt's
    # containers inside std::variant); the normal build keeps that warning as an error.
    add_compile_options(-Wno-maybe-uninitialized)
endif()

if(LUMORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "LUMORA_FUZZ needs clang (tools/fuzz.sh configures clang++-14)")
    endif()
    # clang 14 cannot emit the function-type check's prologue for coroutines that carry coverage
    # ("Cannot represent a difference across sections"), so that one check is left out.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
    # The fuzz build checks behaviour, not style: clang's warnings differ from the project compiler's, so
    # they stay warnings here.
    function(lumora_warnings target)
        target_compile_options(${target} PRIVATE -Wall -Wextra)
    endfunction()
endif()
