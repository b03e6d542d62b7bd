# The tools only the tests use are looked for, never required: a build for running needs none of
# them. Where one is missing, its tests are replaced by one test that fails and names the Debian
# package, so that the test command fails and the build does not.
function(tarnello_missing_tool_test name package)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E echo
                "${package} is missing: scripts/ensure-packages ${package} installs it")
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "is missing")
endfunction()
