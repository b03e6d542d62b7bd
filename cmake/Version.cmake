# The version of project() in one generated header, tarnello/version.hpp, for every target that
# links tarnello::version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.hpp.in
               ${PROJECT_BINARY_DIR}/generated/tarnello/version.hpp @ONLY)
add_library(tarnello_version INTERFACE)
add_library(tarnello::version ALIAS tarnello_version)
target_include_directories(tarnello_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
