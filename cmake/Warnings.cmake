# The project's warnings, linked by every target of ours; errors when TARNELLO_WERROR is on (CI).
add_library(tarnello_warnings INTERFACE)
add_library(tarnello::warnings ALIAS tarnello_warnings)
target_compile_options(tarnello_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                       $<$<BOOL:${TARNELLO_WERROR}>:-Werror>)
