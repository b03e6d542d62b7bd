# libFuzzer with ASan and UBSan; clang only. Every object gets coverage instrumentation, and
# tarnello_add_fuzzer links the fuzzer's own main into a target.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARNELLO_FUZZ needs clang (the fuzz preset sets clang++-14)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

function(tarnello_add_fuzzer name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tarnello::engine tarnello::warnings)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
